/*
 * Keeps the ownership tree, the cached scene and active state, and the component lifecycle in
 * step. Structural edits such as AddChild and SetParent change the tree first, then pass the scene
 * down, then recompute _activeInHierarchy, and run component hooks last, so that a hook meets a
 * settled tree. RefreshComponent is where OnCreate, OnEnable and OnDisable are called. Destroy
 * only marks its target and queues it with the engine. Changes that a search could notice also
 * bump SceneRevision, so remembered search results are known to be stale.
 */
#include "platform/core/SceneObject.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectNames.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRevision.h"

namespace engine {

namespace {
// Lifecycle hooks are game code: an exception there is logged and the frame
// goes on, as a player would want, instead of ending the run.
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + ": " + e.what(), &c.Object());
    }
}
}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    ObjectNames::Add(_name, this);
    SceneRevision::Bump();
}

// The explicit clears fix the order: left to themselves, members go in reverse order of
// declaration, which would destroy _components before _children.
SceneObject::~SceneObject() {
    // Children first, then components, so a component's destructor still sees
    // its object whole.
    _children.clear();
    _components.clear();
    ObjectNames::Remove(_name, this);
    SceneRevision::Bump();
}

void SceneObject::SetName(std::string name) {
    if (name == _name) return;
    // Must come before the assignment, while _name still holds the name the object was added
    // under.
    ObjectNames::Remove(_name, this);
    _name = std::move(name);
    ObjectNames::Add(_name, this);
    SceneRevision::Bump();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(std::move(name));
    if (parent) return parent->AddChild(std::move(obj));
    return Engine::Current().Scenes().ActiveScene().AddRoot(std::move(obj));
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    SceneRevision::Bump();
    // A root has no parent to switch it off, so it counts as having an active one. The whole
    // subtree's flags are settled before any hook runs, so a hook reading a descendant's state
    // gets the new value.
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
    RefreshComponents();
}

void SceneObject::RefreshActive(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (auto& child : _children) child->RefreshActive(_activeInHierarchy);
}

void SceneObject::RefreshComponents() {
    if (!_scene) return;
    // Indexed loops, because a hook may add components or children and the growing vector would
    // invalidate a range loop's iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) RefreshComponent(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshComponents();
}

void SceneObject::RefreshComponent(Component& c) {
    if (!_scene || c._tornDown || !Engine::Exists() || Engine::Current()._tearingDown) return;
    if (_activeInHierarchy && !c._created) {
        // Set before the call, so a hook that leads back here, say by toggling its own object,
        // cannot run OnCreate twice.
        c._created = true;
        Guarded(c, "OnCreate", [&] { c.OnCreate(); });
        if (c._tornDown) return;
    }
    // OnEnable and OnDisable run only when this differs from _live. A component with _enabled
    // false on an active object gets OnCreate but no OnEnable, and switching the object off later
    // calls nothing on it.
    bool shouldLive = c._created && c._enabled && _activeInHierarchy;
    if (shouldLive != c._live) SceneRevision::Bump();
    if (shouldLive && !c._live) {
        c._live = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c._started) Engine::Current().QueueFirstFrame(c);
    } else if (!shouldLive && c._live) {
        c._live = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Disabling just the component leaves its sequences running here; they stop once the object is
    // inactive in the hierarchy.
    if (!_activeInHierarchy && c._sequenceCount > 0) Engine::Current().StopSequences(c);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    // Registers without running hooks, so the whole tree has its scene before RefreshComponents
    // starts any lifecycle. _registered keeps a tree that changes scene from being registered
    // twice.
    if (scene && Engine::Exists())
        for (auto& c : _components)
            if (!c->_registered) Engine::Current().Register(*c);
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, bool wantsFrame, bool wantsLate,
                                     bool wantsFixed) {
    Component& c = *component;
    c._object = this;
    // typeid on the reference yields the most derived class, not Component. ComponentCast keys its
    // remembered casts on this id, so it is set before the component can be searched for.
    c._classId = detail::ConcreteClassId(typeid(c));
    c._wantsFrame = wantsFrame;
    c._wantsLate = wantsLate;
    c._wantsFixed = wantsFixed;
    _components.push_back(std::move(component));
    SceneRevision::Bump();
    if (_scene && Engine::Exists()) {
        Engine::Current().Register(c);
        RefreshComponent(c);
    }
    return c;
}

// Hands ownership to the caller and leaves _scene as it was, which lets SetParent tell afterwards
// whether the scene changes. Returns null for the top of a tree outside any scene, since no list
// here owns it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& owner = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    if (!_parent && !_scene) return nullptr;
    for (auto it = owner.begin(); it != owner.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            owner.erase(it);
            _parent = nullptr;
            return self;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& c = *child;
    c._parent = this;
    _children.push_back(std::move(child));
    SceneRevision::Bump();
    if (c._scene != _scene) c.SetSceneRecursive(_scene);
    c.RefreshActive(_activeInHierarchy);
    c.RefreshComponents();
    return c;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    // Checked before anything moves. A cycle would leave the objects owning each other, and walks
    // up _parent would never end. IsDescendantOf is false for the object itself, hence the
    // separate test.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw std::invalid_argument("SetParent: '" + _name + "' cannot become a child of its own descendant");
    // World values are derived through the parent chain, so they have to be read before the object
    // is detached.
    Vec3 worldPos = _transform.Position();
    Quat worldRot = _transform.Rotation();
    Vec3 worldScale = _transform.LossyScale();

    Scene* fallback = _scene ? _scene : &Engine::Current().Scenes().ActiveScene();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) throw std::logic_error("SetParent: '" + _name + "' is a detached tree; use AddChild");
    Scene* target;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        target = parent->_scene;
    } else {
        fallback->_roots.push_back(std::move(self));
        target = fallback;
    }
    SceneRevision::Bump();
    if (target != _scene) SetSceneRecursive(target);
    if (keepWorldPosition) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        Vec3 ps = parent ? parent->_transform.LossyScale() : Vec3::One();
        // Turns world scale back into local scale per axis: world 2 under a parent scale of 4
        // gives 0.5. Where the parent's scale is almost zero, the world value is used as it is
        // instead of dividing.
        auto div = [](float a, float b) { return std::abs(b) > 1e-6f ? a / b : a; };
        _transform.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes after the transform is restored, so hooks run by the refresh see the final position.
    RefreshActive(parent ? parent->_activeInHierarchy : true);
    RefreshComponents();
}

// Empty parts are skipped, so "Anchors//Enemy" finds the same object as "Anchors/Enemy", and an
// empty path returns this object. For "Anchors/Enemy" the first slash is at 7, so the second part
// starts at 8.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            const SceneObject* next = nullptr;
            // Takes the first live child of that name and never backtracks: if two siblings are
            // called "Anchors", only the first one's children are searched.
            for (auto& child : cur->_children)
                if (child->_name == part && !child->_destroyRequested) { next = child.get(); break; }
            cur = next;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = _parent; p; p = p->_parent)
        if (p == &other) return true;
    return false;
}

void SceneObject::SetLayerRecursively(const std::string& layer) {
    _layer = layer;
    for (auto& c : _children) c->SetLayerRecursively(layer);
}

void Destroy(SceneObject* object, double delaySeconds) {
    if (!object) return;
    Engine& e = Engine::Current();
    if (delaySeconds > 0) {
        // Holds a Ref instead of the raw pointer, as the object may be gone when the timer fires.
        // The inner call uses the default delay of 0 and so takes the immediate path below.
        Ref<SceneObject> ref(object);
        e.After(delaySeconds, [ref] { Destroy(ref.Get()); });
        return;
    }
    if (object->_destroyRequested) return;
    // Makes a second request a no-op, so the object is queued once. Find also skips it from now
    // on, although it exists until the queue is processed.
    object->_destroyRequested = true;
    SceneRevision::Bump();
    e.QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    component->_destroyRequested = true;
    SceneRevision::Bump();
    Engine::Current().QueueDestroy(*component);
}

void KeepAcrossSceneLoads(SceneObject& object) {
    Engine& e = Engine::Current();
    Scene& persistent = e.Scenes().PersistentScene();
    if (object.GetScene() == &persistent) return;
    if (object.Parent()) object.SetParent(nullptr, true);
    // Read after SetParent, which puts a child of a scene-less tree into the active scene. Only a
    // scene-less root still has null here.
    Scene* from = object.GetScene();
    if (!from) throw std::logic_error("KeepAcrossSceneLoads: '" + object.Name() + "' is not in a scene");
    persistent.AddRoot(from->Release(object));
}

}  // namespace engine
