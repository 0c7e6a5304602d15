#pragma once
// SceneObject: a named node of a scene with a transform, children and
// components. Roots are owned by their Scene, children by their parent, and
// components by their object.
//
// An object is "active in the hierarchy" when it and all its ancestors are
// active. Only objects inside a loaded scene run the component lifecycle; an
// object tree being built from a template sits outside any scene until it is
// attached, so every component has its fields before any OnCreate runs.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;
class Engine;
class SceneObject;
void Destroy(SceneObject* object, double delaySeconds);
void Destroy(Component* component);
void KeepAcrossSceneLoads(SceneObject& object);

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Creates an object in the engine's active scene, or under `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: to the root of its scene).
    // With `keepWorldPosition`, the world position stays where it was.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    // Takes ownership of a detached tree (one made from a template) as the
    // last child; its lifecycle starts if this object is in a scene.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(std::size_t i) const { return _children[i].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    // Finds a descendant by a "/"-separated path of names ("Anchors/Enemy").
    SceneObject* Find(const std::string& path) const;
    // Path of names from the scene root, e.g. "Arena/Anchors/Enemy".
    std::string Path() const;
    bool IsDescendantOf(const SceneObject& other) const;

    Scene* GetScene() const { return _scene; }

    // Hidden objects are left out of scene listings (debug views, Find in scenes).
    bool HiddenInListing() const { return _hidden; }
    void SetHiddenInListing(bool hidden) { _hidden = hidden; }

    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    void SetLayerRecursively(const std::string& layer);

    // Marked for destruction at the end of this frame (or later, by delay).
    bool IsDestroyed() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Adds an already constructed component (used by content loading).
    Component& AddComponent(std::unique_ptr<Component> component, bool wantsFrame, bool wantsLate,
                            bool wantsFixed);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Calls `fn(T&)` for each T on this object (not destroyed), in order,
    // without building a list; `fn` must not add or remove components.
    template <class T, class F> void ForEachComponent(F&& fn) const;
    template <class T> T& GetOrAddComponent();
    // Searches this object, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    std::shared_ptr<const LifeToken> LifeTokenOf() const { return _lifetime.Token(); }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend void Destroy(SceneObject*, double);
    friend void KeepAcrossSceneLoads(SceneObject&);

    void SetSceneRecursive(Scene* scene);
    void RefreshActive(bool parentActive);  // recomputes _activeInHierarchy below here
    void RefreshComponents();               // runs enable/disable transitions
    void RefreshComponent(Component& c);
    std::unique_ptr<SceneObject> DetachFromParent();

    std::string _name;
    Transform _transform{*this};
    Lifetime _lifetime;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _layer = "Default";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _hidden = false;
    bool _destroyRequested = false;
};

// Destroys an object (with its children) or a component at the end of the
// current frame, or after `delaySeconds` of game time.
void Destroy(SceneObject* object, double delaySeconds = 0);
void Destroy(Component* component);
// Keeps an object (a root) alive across single scene loads.
void KeepAcrossSceneLoads(SceneObject& object);

namespace detail {
template <class T>
constexpr bool Overrides(void (T::*)()) { return true; }
constexpr bool Overrides(void (Component::*)()) { return false; }

// Which per-frame hooks a component type overrides. A type only gets
// per-frame calls for hooks it (or a base below Component) overrides;
// &T::OnFrame names Component::OnFrame otherwise.
struct FrameFlags {
    bool frame, late, fixed;
};
template <class T>
constexpr FrameFlags FrameFlagsOf() {
    struct Probe : T { using T::OnFrame; using T::OnLateFrame; using T::OnFixedStep; };
    return {Overrides(&Probe::OnFrame), Overrides(&Probe::OnLateFrame), Overrides(&Probe::OnFixedStep)};
}
}  // namespace detail

// ---------------------------------------------------------------- templates

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    constexpr detail::FrameFlags flags = detail::FrameFlagsOf<T>();
    AddComponent(std::move(c), flags.frame, flags.late, flags.fixed);
    return ref;
}

namespace detail {
// A component as a T, or null: one read of the type index (ComponentTypes.h)
// once the pair of classes has been seen; dynamic_cast the first time.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const int slot = AskedTypeSlot<T>();
        std::int32_t offset = KnownCast(c->_classId, slot);
        if (offset == kCastUnknown) {
            T* t = dynamic_cast<T*>(c);
            if (c->_classId < 0) return t;  // not added to an object: not in the index
            offset = t ? static_cast<std::int32_t>(reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c))
                       : kCastNo;
            RememberCast(c->_classId, slot, offset);
        }
        if (offset == kCastNo) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}
}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->_destroyRequested)
            if (auto* t = detail::ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (!c->_destroyRequested)
            if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T, class F>
void SceneObject::ForEachComponent(F&& fn) const {
    for (auto& c : _components)
        if (!c->_destroyRequested)
            if (auto* t = detail::ComponentCast<T>(c.get())) fn(*t);
}

template <class T>
T& SceneObject::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : _children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !_activeInHierarchy) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : _children)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return _object->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return _object->GetComponentInParent<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
