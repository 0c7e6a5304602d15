/*
 * Runs plain callbacks inside the engine's loops by way of hook components on one shared hidden
 * object. ConnectToEngineEvent reuses the live hook of the requested kind or has componentTypes
 * build one, and Connect files the action under an id and returns a handle that removes it again.
 * While enabled, a hook keeps an engine loop callback registered that calls Run, which walks the
 * actions. The object and the hook table are static and held through Refs, so both are checked for
 * liveness before reuse.
 */
#include "framework/vvutils/EventLoopConnectedClass.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace VVUtils {

using engine::LoopPhase;

engine::Ref<engine::SceneObject> EventLoopConnectedClass::_hookObject;
std::map<EventLoopConnectedClass::EventType, engine::Ref<EventLoopConnectedClass::HookBase>>
    EventLoopConnectedClass::hookComponents;

namespace {
// Gives the hook types one common signature, so that componentTypes can store their factories as
// plain function pointers.
template <class T>
EventLoopConnectedClass::HookBase& Add(engine::SceneObject& o) {
    return o.AddComponent<T>();
}
// Null and already destroyed both count as gone, which lets HookFor pass over a hook whose last
// action was removed.
bool Live(const engine::Component* c) { return c && !c->IsDestroyed(); }
}  // namespace

const std::map<EventLoopConnectedClass::EventType, EventLoopConnectedClass::HookBase& (*)(engine::SceneObject&)>
    EventLoopConnectedClass::componentTypes = {
        {EventType::Update, &Add<UpdateHook>},
        {EventType::LateFrame, &Add<LateFrameHook>},
        {EventType::FixedStep, &Add<FixedStepHook>},
};

EventLoopConnectedClass::UpdateHook::UpdateHook() : HookBase(static_cast<int>(LoopPhase::Frame)) {}
EventLoopConnectedClass::LateFrameHook::LateFrameHook() : HookBase(static_cast<int>(LoopPhase::LateFrame)) {}
EventLoopConnectedClass::FixedStepHook::FixedStepHook() : HookBase(static_cast<int>(LoopPhase::FixedStep)) {}

// ------------------------------------------------------------------ hooks

void EventLoopConnectedClass::HookBase::OnCreate() { engine::KeepAcrossSceneLoads(Object()); }

void EventLoopConnectedClass::HookBase::OnEnable() {
    // An engine loop callback rather than OnFrame: it runs from the very next
    // frame, without waiting for this component's first frame.
    _engineHook = engine::Engine::Current().AddHook(static_cast<LoopPhase>(_phase), [this] { Run(); });
}

void EventLoopConnectedClass::HookBase::OnDisable() {
    // The id is zeroed afterwards, so a second disable removes nothing and the next OnEnable
    // registers afresh.
    if (_engineHook) engine::Engine::Current().RemoveHook(_engineHook);
    _engineHook = 0;
}

std::shared_ptr<EventLoopConnectedClass::IHookDisconnectHandle> EventLoopConnectedClass::HookBase::Connect(
    std::function<void()> action) {
    // Ids only grow within a hook, so an old handle can't hit a newer action: with 1 and 2
    // connected and 1 removed, the next id is 3.
    long id = _nextId++;
    actions.push_back({id, std::move(action)});
    engine::Ref<HookBase> self(this);
    return std::make_shared<DisconnectHandle>([self, id] {
        // The handle may outlive the component, so it goes through a Ref and does nothing once
        // that yields null.
        if (HookBase* h = self.Get()) h->Remove(id);
    });
}

void EventLoopConnectedClass::HookBase::Remove(long id) {
    std::erase_if(actions, [id](const Entry& e) { return e.id == id; });
    // The entry in hookComponents stays behind; HookFor reports it as null and the next connection
    // overwrites it.
    if (actions.empty()) engine::Destroy(this);
}

void EventLoopConnectedClass::HookBase::Run() {
    // A snapshot, since an action may connect or disconnect others (or
    // itself); one disconnected meanwhile is skipped.
    std::vector<Entry> snapshot = actions;
    for (const Entry& e : snapshot) {
        // With ids 1, 2 and 3, where 1 disconnects 2 and connects 4, this pass runs 1 and 3; 4
        // waits for the next pass.
        bool connected = std::any_of(actions.begin(), actions.end(), [&](const Entry& a) { return a.id == e.id; });
        if (!connected) continue;
        try {
            e.fn();
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("Exception in loop hook action: ") + ex.what(), &Object());
        }
    }
}

// ------------------------------------------------------------- class level

engine::SceneObject& EventLoopConnectedClass::hookObject() {
    engine::SceneObject* o = _hookObject.Get();
    if (o && !o->IsDestroyed()) return *o;
    // A new object with the engine's default name.
    auto fresh = std::make_unique<engine::SceneObject>();
    fresh->SetHiddenInListing(true);
    engine::SceneObject& made = engine::Engine::Current().Scenes().ActiveScene().AddRoot(std::move(fresh));
    engine::KeepAcrossSceneLoads(made);
    _hookObject = engine::Ref<engine::SceneObject>(&made);
    return made;
}

EventLoopConnectedClass::HookBase* EventLoopConnectedClass::HookFor(EventType eventType) {
    auto it = hookComponents.find(eventType);
    if (it == hookComponents.end() || !Live(it->second.Get())) return nullptr;
    return it->second.Get();
}

std::shared_ptr<EventLoopConnectedClass::IHookDisconnectHandle> EventLoopConnectedClass::ConnectToEngineEvent(
    EventType eventType, std::function<void()> action) {
    if (HookBase* hook = HookFor(eventType)) return hook->Connect(std::move(action));
    // Looked up before hookObject() is called, so an unknown kind throws without creating the
    // object.
    auto type = componentTypes.find(eventType);
    if (type == componentTypes.end()) throw std::out_of_range("eventType");
    HookBase& hook = type->second(hookObject());
    hookComponents[eventType] = engine::Ref<HookBase>(&hook);
    return hook.Connect(std::move(action));
}

}  // namespace VVUtils
