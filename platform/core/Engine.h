#pragma once
// Engine: the frame loop and everything that lives for one run of it: the
// scenes, the clocks, per-frame lists, step sequences, delayed calls and the
// end-of-frame destruction queue.
//
// One Engine exists at a time (Engine::Current()); tests make their own.
// State that must not outlive the engine lives in its scoped store
// (EngineScoped.h), destroyed with it.
// A frame, in order (Engine::Step):
//   1. clocks advance (game time by real delta x time scale); the input
//      sources are polled
//   2. next-frame callbacks queued during the previous frame
//   3. fixed steps (OnFixedStep, FixedStep hooks) for the game time gained
//   4. OnFirstFrame of components enabled since the last frame
//   5. OnFrame, then Frame hooks
//   6. step sequences, then due delayed calls and timers (game, then real clock)
//   7. OnLateFrame, then LateFrame hooks
//   8. Render hooks (presentation)
//   9. end of frame: pending scene loads advance, then the destruction queue
//      runs, then scenes unloaded meanwhile are dropped; EndOfFrame hooks; the
//      per-frame lists drop the slots of removed components; the input's
//      frame state is reset
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace engine {

class Component;
class SceneObject;
class Scene;
class SceneManager;
class Input;
class SequenceHandle;
class ScopedStore;

enum class LoopPhase { FixedStep, Frame, LateFrame, Render, EndOfFrame };

// Cancels a delayed call or timer; cancelling twice, or after it ran, does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<bool> pending) : _pending(std::move(pending)) {}
    void Cancel() {
        if (auto p = _pending.lock()) *p = false;
    }
    bool Pending() const {
        auto p = _pending.lock();
        return p && *p;
    }

private:
    std::weak_ptr<bool> _pending;
};

class Engine {
public:
    static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr double MaxFrameSeconds = 1.0 / 3.0;  // longer frames are cut (debugger stops, hitches)

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();  // destroys every scene (OnDisable/OnDestroy run)

    static Engine& Current();
    static bool Exists();

    // Runs one frame lasting `realSeconds` of real time.
    void Step(double realSeconds = HeadlessFrameSeconds);
    // Runs `count` headless frames of 1/60 s each.
    void StepFrames(int count);
    // Runs headless frames until `seconds` of real time have passed.
    void StepSeconds(double seconds);

    SceneManager& Scenes() { return *_scenes; }
    Input& GetInput() { return *_input; }
    // The objects of this engine's run (see EngineScoped.h).
    ScopedStore& Scoped() { return *_scoped; }

    // Clocks (see Time.h for their meaning).
    double GameTime() const { return _gameTime; }
    double DeltaTime() const { return _deltaTime; }
    double RealTime() const { return _realTime; }
    double RealDeltaTime() const { return _realDeltaTime; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double s) { _timeScale = s < 0 ? 0 : s; }
    double FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(double s) { _fixedDeltaTime = s > 1e-4 ? s : 1e-4; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    long FrameCount() const { return _frameCount; }
    double Clock(ClockKind kind) const { return kind == ClockKind::Game ? _gameTime : _realTime; }

    // Calls `fn` once, `delaySeconds` from now on the given clock. With an
    // owner, the call is dropped when the owner is destroyed first.
    TimerHandle After(double delaySeconds, std::function<void()> fn, ClockKind clock = ClockKind::Game,
                      const Component* owner = nullptr, std::string name = {});
    // Calls `fn` at the start of the next frame.
    void NextFrame(std::function<void()> fn);

    // Plain callbacks connected to a phase of the loop, called in the order
    // added. Removing an id twice does nothing.
    using HookId = long;
    HookId AddHook(LoopPhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Quitting: OnApplicationQuit runs on every component, then QuitRequested()
    // turns true and the window loop stops.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    std::size_t LiveComponentCount() const;
    // Components the engine calls every frame (OnFrame): only those whose type
    // overrides it.
    std::size_t EveryFrameComponentCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(SceneObject*, double);
    friend void Destroy(Component*);

    struct TimerEntry {
        double due;
        long order;
        ClockKind clock;
        std::shared_ptr<bool> pending;
        std::shared_ptr<const LifeToken> owner;  // null: no owner
        const Component* ownerPtr;
        std::string name;
        std::function<void()> fn;
    };
    struct SequenceEntry {
        Ref<Component> host;
        Component* hostPtr;
        std::shared_ptr<bool> running;
        std::function<bool()> step;
        long startedFrame;
    };
    struct HookEntry {
        HookId id;
        LoopPhase phase;
        std::function<void()> fn;
    };

    // Component bookkeeping, called by SceneObject.
    void Register(Component& c);
    void Unregister(Component& c);
    void QueueFirstFrame(Component& c);
    void QueueDestroy(SceneObject& o);
    void QueueDestroy(Component& c);
    SequenceHandle StartSequence(Component& host, std::function<bool()> step);
    void StopSequences(const Component& host);
    void CancelTimers(const Component* owner, const std::string* name);
    bool HasTimer(const Component* owner, const std::string& name) const;

    void RunHooks(LoopPhase phase);
    void RunFixedSteps();
    void RunFirstFrames();
    void RunList(std::vector<Component*>& list, void (Component::*hook)());
    void RunSequences();
    void RunTimers(ClockKind clock);
    void RunDestroyQueue();
    void TearDownTree(SceneObject& o, bool disablePass);
    void TearDown(Component& c, bool disablePass);
    void Compact(std::vector<Component*>& list, int Component::*slot);
    void CallQuit(SceneObject& o);

    static Engine* _current;

    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Input> _input;
    std::unique_ptr<ScopedStore> _scoped;

    double _gameTime = 0, _deltaTime = 0, _realTime = 0, _realDeltaTime = 0;
    double _timeScale = 1, _fixedDeltaTime = 0.02, _fixedAccumulator = 0;
    int _targetFrameRate = -1;
    long _frameCount = 0;
    bool _quitRequested = false;
    bool _tearingDown = false;

    std::vector<Component*> _frameList, _lateList, _fixedList;
    bool _listsDirty = false;
    std::vector<Ref<Component>> _firstFrameQueue;
    std::vector<SequenceEntry> _sequences;
    std::vector<TimerEntry> _timers;
    long _timerOrder = 0;
    std::vector<std::function<void()>> _nextFrame;
    std::vector<HookEntry> _hooks;
    HookId _nextHookId = 1;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
};

// Sequences need the handle type from Component.h.
}  // namespace engine

#include "platform/core/Component.h"
