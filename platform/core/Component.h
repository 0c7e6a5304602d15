#pragma once
// Component: behaviour attached to a SceneObject, driven by the Engine.
//
// Lifecycle, in order (each hook runs at most once unless noted):
//   OnCreate        when the component first sits on an object that is active
//                   in the hierarchy of a loaded scene (at once when added to
//                   such an object). Its fields are already set. Other
//                   objects of the same template may not have run theirs yet.
//   OnEnable        every time it becomes enabled and active (right after
//                   OnCreate for an enabled component).
//   OnFirstFrame    once, at the start of the first frame in which it is
//                   enabled, before its first OnFrame.
//   OnFixedStep     per fixed step of game time (many or none per frame).
//   OnFrame         every frame while enabled and active.
//   OnLateFrame     every frame, after every OnFrame, sequence and timer.
//   OnDisable       every time it stops being enabled and active, including
//                   right before OnDestroy.
//   OnDestroy       once, at the end of the frame in which it (or its object)
//                   was destroyed; only for components that ran OnCreate.
//   OnApplicationQuit  once, when the application quits, before teardown.
// Per-frame hooks are opt-in: the engine only calls OnFrame, OnLateFrame and
// OnFixedStep on component types that override them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Engine;
class Component;
void Destroy(Component* component);
namespace detail {
template <class T> T* ComponentCast(Component* c);
}

// Stops a per-frame step sequence. Stopping one that has ended does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<bool> running) : _running(std::move(running)) {}
    void Stop() {
        if (auto r = _running.lock()) *r = false;
    }
    bool Running() const {
        auto r = _running.lock();
        return r && *r;
    }

private:
    std::weak_ptr<bool> _running;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;  // the object's name

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, created and not destroyed.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyed() const { return _destroyRequested; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs `step` once per frame (after every OnFrame), starting with the
    // next frame, while it returns true. Ends silently, without a last call,
    // when this component is destroyed or its object stops being active. An
    // exception thrown by `step` is logged as an error and ends the sequence.
    SequenceHandle StartSequence(std::function<bool()> step);
    void StopAllSequences();

    // Calls `fn` after `delaySeconds` of game time, unless cancelled or this
    // component is destroyed first. Several calls may share a name.
    void Invoke(const std::string& name, double delaySeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& name) const;

    // Runs `dispose` when this component is destroyed (subscriptions, hooks).
    void OnDestroyDo(std::function<void()> dispose);

    std::shared_ptr<const LifeToken> LifeTokenOf() const { return _lifetime.Token(); }
    // Registered type name (for components made from content), or "".
    const std::string& TypeName() const { return _typeName; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentFactory;
    friend void Destroy(Component*);
    template <class T> friend T* detail::ComponentCast(Component* c);

    SceneObject* _object = nullptr;
    Lifetime _lifetime;
    std::string _typeName;
    bool _enabled = true;
    bool _created = false;   // OnCreate ran
    bool _started = false;   // OnFirstFrame ran
    bool _live = false;      // OnEnable ran more recently than OnDisable
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _tornDown = false;
    bool _registered = false;  // in the engine's per-frame lists
    // Which per-frame lists the engine keeps this component in; set by AddComponent.
    bool _wantsFrame = false, _wantsLate = false, _wantsFixed = false;
    int _frameSlot = -1, _lateSlot = -1, _fixedSlot = -1;
    int _sequenceCount = 0;
    int _classId = -1;  // its concrete class in the type index (ComponentTypes.h), once added
    std::vector<std::function<void()>> _disposers;
};

}  // namespace engine

#include "platform/core/SceneObject.h"
