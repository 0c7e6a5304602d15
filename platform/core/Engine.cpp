/*
 * Runs the frame loop: Step advances the clocks, then runs fixed steps, first frames, frame hooks,
 * sequences, timers and late hooks, and leaves destruction to the end of the frame. Callbacks may
 * add, cancel or destroy things while a list is being walked, so an unregistered component leaves
 * a null slot and a cancelled timer or sequence a cleared flag, and the entries are removed later.
 * A std::exception from a component hook, timer or sequence is logged and the frame goes on.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/EngineScoped.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace engine {

Engine* Engine::_current = nullptr;

namespace {
// Catches only what derives from std::exception; anything else thrown leaves the frame. The
// context object is passed to the log and may be null.
template <class F>
void GuardedCall(const char* what, const SceneObject* context, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what(), context);
    }
}
}  // namespace

Engine::Engine() {
    if (_current) throw std::logic_error("Engine: only one engine may exist at a time");
    // What was made between engines belongs to no run: this one starts fresh.
    ScopedStore::ClearDetached();
    // Set before the members are built, so their constructors can already reach this engine
    // through Current.
    _current = this;
    _scoped = std::make_unique<ScopedStore>();
    _scenes = std::make_unique<SceneManager>();
    _input = std::make_unique<Input>();
}

Engine::~Engine() {
    // Tear every scene down with the usual hooks, so components release what
    // they hold; nothing new starts while this runs.
    for (Scene* s : _scenes->LoadedScenes())
        for (auto& root : s->_roots) Destroy(root.get());
    // Runs while the scenes, input and scoped store still exist, so OnDisable, OnDestroy and
    // disposers can use them.
    RunDestroyQueue();
    _tearingDown = true;
    _timers.clear();
    _sequences.clear();
    _hooks.clear();
    _scenes.reset();
    // Still the current engine, so destructors may reach its other objects.
    _scoped->Clear();
    // Destructors run by the two steps above may have added timers or hooks again; drop those too
    // before the engine stops being current.
    _timers.clear();
    _hooks.clear();
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw std::logic_error("Engine: no engine exists");
    return *_current;
}

bool Engine::Exists() { return _current != nullptr; }

void Engine::StepFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) Step(HeadlessFrameSeconds);
}

void Engine::StepSeconds(double seconds) {
    // The small margin absorbs rounding in the summed frame times. With an end of 1.0, a clock at
    // 0.9999999999 counts as arrived and no extra frame runs.
    double end = _realTime + seconds - 1e-9;
    while (_realTime < end && !_quitRequested) Step(HeadlessFrameSeconds);
}

void Engine::Step(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > MaxFrameSeconds) realSeconds = MaxFrameSeconds;
    // Advanced before any callback runs, because sequences compare it with the frame they started
    // in.
    ++_frameCount;
    _realDeltaTime = realSeconds;
    _realTime += realSeconds;
    // Game time follows the scale, real time does not: 0.02 real seconds at a scale of 0.5 add
    // 0.01 to game time.
    _deltaTime = realSeconds * _timeScale;
    _gameTime += _deltaTime;

    _input->PollSources();
    // The list is taken out first, so a callback that calls NextFrame adds to the emptied member
    // and its function waits for the following frame.
    auto next = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto& fn : next) GuardedCall("next-frame callback", nullptr, fn);

    RunFixedSteps();
    RunFirstFrames();
    RunList(_frameList, &Component::OnFrame);
    RunHooks(LoopPhase::Frame);
    RunSequences();
    RunTimers(ClockKind::Game);
    RunTimers(ClockKind::Real);
    RunList(_lateList, &Component::OnLateFrame);
    RunHooks(LoopPhase::LateFrame);
    RunHooks(LoopPhase::Render);

    _scenes->AdvanceLoads();
    // Comes after AdvanceLoads, so destruction queued there is handled in this frame, ahead of
    // DropUnloaded.
    RunDestroyQueue();
    _scenes->DropUnloaded();
    RunHooks(LoopPhase::EndOfFrame);
    // Compaction moves entries and rewrites slots, so it waits until no RunList pass is under way.
    if (_listsDirty) {
        Compact(_frameList, &Component::_frameSlot);
        Compact(_lateList, &Component::_lateSlot);
        Compact(_fixedList, &Component::_fixedSlot);
        _listsDirty = false;
    }
    _input->EndFrame();
}

void Engine::RunFixedSteps() {
    _fixedAccumulator += _deltaTime;
    // Hooks read _deltaTime, so it holds the fixed step during the loop and gets the frame's own
    // value back afterwards. With a fixed step of 0.02 and 0.05 accumulated, two steps run and
    // 0.01 carries over to the next frame.
    double frameDelta = _deltaTime;
    int guard = 0;
    // At most a few steps per frame, so a long frame cannot spiral.
    while (_fixedAccumulator + 1e-9 >= _fixedDeltaTime && guard++ < 8) {
        _fixedAccumulator -= _fixedDeltaTime;
        _deltaTime = _fixedDeltaTime;
        RunList(_fixedList, &Component::OnFixedStep);
        RunHooks(LoopPhase::FixedStep);
    }
    // After eight steps the remaining time is dropped, so game logic falls behind the clock
    // instead of carrying a growing backlog into later frames.
    if (guard >= 8) _fixedAccumulator = 0;
    _deltaTime = frameDelta;
}

void Engine::RunFirstFrames() {
    // Components queued by an OnFirstFrame land in the emptied member and start next frame. Until
    // then _started is false, so RunList passes over them.
    auto queue = std::move(_firstFrameQueue);
    _firstFrameQueue.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even when the component is not live now, so that QueueFirstFrame accepts it
        // again later.
        c->_startQueued = false;
        if (c->_live && !c->_started && !c->_tornDown) {
            c->_started = true;
            GuardedCall("OnFirstFrame", &c->Object(), [&] { c->OnFirstFrame(); });
        }
    }
}

void Engine::RunList(std::vector<Component*>& list, void (Component::*hook)()) {
    // Index loop: the list may grow while it runs; new entries wait for the
    // next frame (they have not had their first frame yet anyway).
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // A slot is null once its component is unregistered, and _live can change during the pass,
        // so both are checked right before the call.
        if (c && c->_live && c->_started) GuardedCall("frame hook", &c->Object(), [&] { (c->*hook)(); });
    }
}

void Engine::RunHooks(LoopPhase phase) {
    std::size_t n = _hooks.size();
    // The second bound matters when a hook removes entries, since RemoveHook shrinks the list at
    // once.
    for (std::size_t i = 0; i < n && i < _hooks.size(); ++i) {
        if (_hooks[i].phase != phase) continue;
        auto fn = _hooks[i].fn;  // the hook may remove itself
        GuardedCall("loop hook", nullptr, fn);
    }
}

Engine::HookId Engine::AddHook(LoopPhase phase, std::function<void()> fn) {
    HookId id = _nextHookId++;
    _hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(_hooks, [id](const HookEntry& h) { return h.id == id; });
}

// ------------------------------------------------------------ components

void Engine::Register(Component& c) {
    c._registered = true;
    // The slot is the index the entry is about to take: with three entries in the list, the new
    // one gets slot 3. A slot of -1 means the component is not in that list.
    if (c._wantsFrame) { c._frameSlot = static_cast<int>(_frameList.size()); _frameList.push_back(&c); }
    if (c._wantsLate) { c._lateSlot = static_cast<int>(_lateList.size()); _lateList.push_back(&c); }
    if (c._wantsFixed) { c._fixedSlot = static_cast<int>(_fixedList.size()); _fixedList.push_back(&c); }
}

void Engine::Unregister(Component& c) {
    if (!c._registered) return;
    c._registered = false;
    // Nulled rather than erased, so the slots of other components and the index of a running
    // RunList stay valid until Compact.
    if (c._frameSlot >= 0) _frameList[c._frameSlot] = nullptr;
    if (c._lateSlot >= 0) _lateList[c._lateSlot] = nullptr;
    if (c._fixedSlot >= 0) _fixedList[c._fixedSlot] = nullptr;
    c._frameSlot = c._lateSlot = c._fixedSlot = -1;
    _listsDirty = true;
    // The count spares a scan of all sequences for components that have none.
    if (c._sequenceCount > 0) StopSequences(c);
}

void Engine::Compact(std::vector<Component*>& list, int Component::*slot) {
    std::erase(list, nullptr);
    // Indices shift once nulls are gone, and Unregister relies on them: for a, null, b, the slot
    // of b changes from 2 to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
}

void Engine::QueueFirstFrame(Component& c) {
    if (c._startQueued) return;
    c._startQueued = true;
    _firstFrameQueue.emplace_back(&c);
}

std::size_t Engine::EveryFrameComponentCount() const {
    std::size_t n = 0;
    for (const Component* c : _frameList)
        if (c) ++n;
    return n;
}

std::size_t Engine::LiveComponentCount() const {
    std::size_t n = 0;
    for (Scene* s : _scenes->LoadedScenes()) {
        // Walks each tree with an explicit stack instead of recursion. Inactive objects are
        // visited too, but only live components add to the count.
        std::vector<const SceneObject*> stack;
        for (auto& r : s->Roots()) stack.push_back(r.get());
        while (!stack.empty()) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->Components()) n += c->IsActiveAndEnabled() ? 1 : 0;
            for (auto& ch : o->Children()) stack.push_back(ch.get());
        }
    }
    return n;
}

// ------------------------------------------------------------- sequences

SequenceHandle Engine::StartSequence(Component& host, std::function<bool()> step) {
    auto running = std::make_shared<bool>(true);
    if (!host.Object().ActiveInHierarchy() || host._tornDown || !host._object->GetScene()) {
        Log::Warning("A step sequence cannot start on an inactive object", &host.Object());
        *running = false;
        return SequenceHandle(running);
    }
    ++host._sequenceCount;
    // The Ref tells whether the host still exists, while the raw pointer is only compared, never
    // followed. Storing the current frame number delays the first step to the next frame.
    _sequences.push_back({Ref<Component>(&host), &host, running, std::move(step), _frameCount});
    return SequenceHandle(running);
}

void Engine::StopSequences(const Component& host) {
    // Only clears flags, so it can be called from inside a step; RunSequences erases the entries
    // after its loop.
    for (auto& s : _sequences)
        if (s.hostPtr == &host) *s.running = false;
}

void Engine::RunSequences() {
    std::size_t n = _sequences.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!*_sequences[i].running || _sequences[i].startedFrame == _frameCount) continue;
        Component* host = _sequences[i].host.Get();
        // Checks the object's active state, not the component's enabled flag, so disabling just
        // the component does not end its sequence here.
        if (!host || host->_tornDown || !host->Object().ActiveInHierarchy()) {
            *_sequences[i].running = false;
            continue;
        }
        auto step = _sequences[i].step;  // the entry may move if the step starts a sequence
        auto running = _sequences[i].running;
        bool more = false;
        try {
            more = step();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in step sequence: ") + e.what(), &host->Object());
        }
        // A step that threw leaves more false, so it ends here too. Otherwise the flag is left
        // alone, which lets a Stop made during the step stand.
        if (!more) *running = false;
    }
    std::erase_if(_sequences, [](SequenceEntry& s) {
        if (*s.running) return false;
        // A host that is already gone has no count left to lower.
        if (Component* h = s.host.Get()) --h->_sequenceCount;
        return true;
    });
}

// ---------------------------------------------------------------- timers

TimerHandle Engine::After(double delaySeconds, std::function<void()> fn, ClockKind clock, const Component* owner,
                          std::string name) {
    auto pending = std::make_shared<bool>(true);
    // Due is an absolute reading of the chosen clock: at 5, a delay of 2 gives 7 and a delay of -1
    // gives 5. The life token lets the timer lapse with its owner.
    _timers.push_back({Clock(clock) + std::max(0.0, delaySeconds), _timerOrder++, clock, pending,
                       owner ? owner->LifeTokenOf() : nullptr, owner, std::move(name), std::move(fn)});
    return TimerHandle(pending);
}

void Engine::NextFrame(std::function<void()> fn) { _nextFrame.push_back(std::move(fn)); }

void Engine::CancelTimers(const Component* owner, const std::string* name) {
    // A null name matches all of the owner's timers. Entries are only marked here, and RunTimers
    // erases them.
    for (auto& t : _timers)
        if (t.ownerPtr == owner && (!name || t.name == *name)) *t.pending = false;
}

bool Engine::HasTimer(const Component* owner, const std::string& name) const {
    for (auto& t : _timers)
        if (*t.pending && t.ownerPtr == owner && t.name == name && (!t.owner || t.owner->alive)) return true;
    return false;
}

void Engine::RunTimers(ClockKind clock) {
    // Due timers run in order of due time, then of creation. A timer added
    // while these run waits for the next frame, even with no delay.
    double now = Clock(clock);
    long lastOrder = _timerOrder;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        auto& t = _timers[i];
        if (t.clock == clock && *t.pending && t.order < lastOrder && t.due <= now + 1e-9) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return _timers[a].due != _timers[b].due ? _timers[a].due < _timers[b].due
                                                : _timers[a].order < _timers[b].order;
    });
    // Callbacks may add timers and so reallocate _timers, which is why copies are run. The copies
    // share the pending flag, so a cancellation still reaches them.
    std::vector<TimerEntry> toRun;
    toRun.reserve(due.size());
    for (std::size_t i : due) toRun.push_back(_timers[i]);
    for (auto& t : toRun) {
        if (!*t.pending) continue;  // cancelled by an earlier timer of this frame
        *t.pending = false;
        if (t.owner && !t.owner->alive) continue;
        GuardedCall("timer", nullptr, t.fn);
    }
    std::erase_if(_timers, [](const TimerEntry& t) { return !*t.pending || (t.owner && !t.owner->alive); });
}

// ----------------------------------------------------------- destruction

void Engine::QueueDestroy(SceneObject& o) { _destroyObjects.emplace_back(&o); }
// Holds a Ref, so an entry whose component dies before the queue runs reads as null and is
// skipped.
void Engine::QueueDestroy(Component& c) { _destroyComponents.emplace_back(&c); }

void Engine::RunDestroyQueue() {
    // Teardown hooks may destroy more; keep going until nothing is queued.
    for (int round = 0; round < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c || c->_tornDown) continue;
            TearDown(*c, true);
            TearDown(*c, false);
            // Fetched before the erase, which deletes the component. Both teardown passes must be
            // done by then.
            SceneObject& o = c->Object();
            std::erase_if(o._components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;
            // The whole tree gets its disable pass before the destroy pass starts, so OnDestroy
            // finds the tree's components already disabled.
            TearDownTree(*o, true);
            TearDownTree(*o, false);
            if (auto self = o->DetachFromParent()) self.reset();
        }
    }
}

void Engine::TearDownTree(SceneObject& o, bool disablePass) {
    // Parents go before children. Indexing copes with hooks that add components or children during
    // the walk.
    for (std::size_t i = 0; i < o._components.size(); ++i) TearDown(*o._components[i], disablePass);
    for (std::size_t i = 0; i < o._children.size(); ++i) TearDownTree(*o._children[i], disablePass);
}

void Engine::TearDown(Component& c, bool disablePass) {
    if (c._tornDown) return;
    if (disablePass) {
        if (c._live) {
            c._live = false;
            GuardedCall("OnDisable", &c.Object(), [&] { c.OnDisable(); });
        }
        return;
    }
    // Set before OnDestroy, so a nested teardown returns early and an OnDestroyDo made from here
    // on runs at once instead of growing the list moved below.
    c._tornDown = true;
    c._live = false;
    if (c._created) GuardedCall("OnDestroy", &c.Object(), [&] { c.OnDestroy(); });
    auto disposers = std::move(c._disposers);
    for (auto& d : disposers) GuardedCall("disposal", &c.Object(), d);
    // Follows OnDestroy and the disposers, so timers they start for this component are cancelled
    // as well.
    CancelTimers(&c, nullptr);
    Unregister(c);
}

// ------------------------------------------------------------------ quit

void Engine::CallQuit(SceneObject& o) {
    // Same order as teardown, an object's own components before its children, skipping components
    // that never ran OnCreate.
    for (std::size_t i = 0; i < o._components.size(); ++i) {
        Component& c = *o._components[i];
        if (c._created && !c._tornDown) GuardedCall("OnApplicationQuit", &o, [&] { c.OnApplicationQuit(); });
    }
    for (std::size_t i = 0; i < o._children.size(); ++i) CallQuit(*o._children[i]);
}

void Engine::Quit() {
    if (_quitRequested) return;
    for (Scene* s : _scenes->LoadedScenes())
        for (std::size_t i = 0; i < s->_roots.size(); ++i) CallQuit(*s->_roots[i]);
    // Destroys nothing itself. A frame in progress runs to its end, then StepFrames and
    // StepSeconds see the flag and stop.
    _quitRequested = true;
}

}  // namespace engine
