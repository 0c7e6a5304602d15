/*
 * Builds chains of timed links and drives the running one through a step function that its host
 * component calls. The builder methods only fill in link data; nothing runs until Run walks back
 * to the first link and hands it to Chain::Start. A link passes control on through its own
 * completion actions, one of which starts the next link, so looping and repeating are just
 * completion actions that start the first link again. One handle is shared by the whole chain, and
 * each start points its stop function at the newest run.
 */
#include "framework/tasks/CoroutineBuilder.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Halvorn::Utils {

// Owns every link of one chain and its handle. Start actions between links
// point at links by plain pointer: the chain is kept alive by whoever holds a
// builder of it, and by the step sequence of the link that is running.
struct CoroutineBuilder::Chain : std::enable_shared_from_this<Chain> {
    // Held by pointer so that a link keeps its address when the vector grows; builders, actions
    // and _runBeforeThis all refer to links by address.
    std::vector<std::unique_ptr<LinkData>> links;
    std::shared_ptr<Handle> handle = std::make_shared<Handle>();

    LinkData& NewLink() {
        links.push_back(std::make_unique<LinkData>());
        return *links.back();
    }
    void Start(LinkData& link);
};

namespace {

// Made anew by each Start, so a link that is started again by a loop begins with a fresh clock
// reading and step count.
struct RunState {
    engine::SequenceHandle sequence;  // this run; Running() turns false on Stop
    float startTime = 0;
    int stepIndex = 0;
    bool final = false;
};

template <class List>
bool RunActions(const List& actions, float m, const RunState& run) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // A Stop from inside an action ends the task there.
        if (!run.sequence.Running()) return false;
        actions[i](m);
    }
    return run.sequence.Running();
}

// Stops at the first condition that holds, so later ones are not called in that step. An empty
// list never holds.
template <class List>
bool AnyHolds(const List& conditions, float m) {
    for (const auto& c : conditions)
        if (c(m)) return true;
    return false;
}

}  // namespace

void CoroutineBuilder::Chain::Start(LinkData& link) {
    // Calling an empty std::function throws, so a link without a modifier gets the identity.
    if (!link._lerpModifier) link._lerpModifier = [](float x) { return x; };

    auto run = std::make_shared<RunState>();
    // Copied at the start: chaining another link on while this one runs does not change whether
    // this run marks the handle completed.
    run->final = link._final;
    switch (link._timeType) {
        case TimeType::Frames:
            break;
        case TimeType::Infinite:
        case TimeType::Duration:
            run->startTime = link._timeSource();
            break;
        default:
            throw std::out_of_range("CoroutineBuilder: unknown time type");
    }

    engine::Component* host = link._host.Get();
    if (!host) {
        // The host is gone: the task ends with it, silently.
        handle->_stopHandle = [] {};
        return;
    }

    LinkData* l = &link;
    auto step = [self = shared_from_this(), l, run]() -> bool {
        Handle& h = *self->handle;
        float raw = 0;
        bool timeUp = false;
        switch (l->_timeType) {
            case TimeType::Frames:
                // With 4 frames the raw values are 0, 0.25, 0.5 and 0.75, and the fourth step
                // completes, so 1 is never reached. A count of 0 still takes one step, whose raw
                // value is 0 / 0, a NaN.
                raw = static_cast<float>(run->stepIndex) / static_cast<float>(l->_frameCount);
                timeUp = run->stepIndex + 1 >= l->_frameCount;
                ++run->stepIndex;
                break;
            case TimeType::Duration: {
                // For 2 seconds started at 10, a clock of 11 gives 0.5 and 12.5 gives 1.25, cut to
                // 1, which ends the link.
                raw = (l->_timeSource() - run->startTime) / l->_duration;
                // Not std::clamp: a NaN (zero length, clock not moved) stays NaN.
                raw = raw < 0 ? 0 : (raw > 1 ? 1 : raw);
                timeUp = raw >= 1;
                break;
            }
            case TimeType::Infinite:
                // Elapsed time, not a fraction: it is not clamped and timeUp stays false, so only
                // a condition, a Stop or the loss of the host ends the link.
                raw = l->_timeSource() - run->startTime;
                break;
        }
        h._progress = raw;
        float m = l->_lerpModifier(raw);

        if (AnyHolds(l->_cancelConditions, m)) {
            RunActions(l->_onCancel, m, *run);
            return false;
        }
        if (!RunActions(l->_ongoing, m, *run)) return false;
        bool done = timeUp || AnyHolds(l->_endConditions, m);
        if (!done) return true;
        // A Stop during the completion actions makes RunActions answer false, which leaves the
        // handle uncompleted.
        if (RunActions(l->_onComplete, m, *run) && run->final) h._completed = true;
        return false;
    };
    // The step holds the same RunState, so the sequence stored here is the one RunActions checks
    // for a Stop.
    run->sequence = host->StartSequence(std::move(step));
    handle->_stopHandle = [seq = run->sequence]() mutable { seq.Stop(); };
}

void CoroutineBuilder::Handle::Stop() {
    if (_stopHandle) _stopHandle();
}

// ------------------------------------------------------------ construction

engine::Ref<engine::SceneObject> CoroutineBuilder::Global::_globalHost;

CoroutineBuilder CoroutineBuilder::Create(engine::Component& host, TimeType type) {
    auto chain = std::make_shared<Chain>();
    LinkData& link = chain->NewLink();
    link._host = engine::Ref<engine::Component>(&host);
    link._timeType = type;
    link._timeSource = &CoroutineBuilder::GameTime;
    return CoroutineBuilder(std::move(chain), &link);
}

CoroutineBuilder CoroutineBuilder::Duration(engine::Component& host, float duration) {
    CoroutineBuilder b = Create(host, TimeType::Duration);
    b.Link()._duration = duration;
    return b;
}

CoroutineBuilder CoroutineBuilder::Duration(engine::SceneObject& host, float duration) {
    return Duration(host.GetOrAddComponent<HostBhaviour>(), duration);
}

CoroutineBuilder CoroutineBuilder::Infinite(engine::Component& host) { return Create(host, TimeType::Infinite); }

CoroutineBuilder CoroutineBuilder::Frames(engine::Component& host, int frames) {
    CoroutineBuilder b = Create(host, TimeType::Frames);
    b.Link()._frameCount = frames;
    return b;
}

float CoroutineBuilder::GameTime() { return static_cast<float>(engine::Time::GameTime()); }

engine::SceneObject* CoroutineBuilder::Global::Host() {
    engine::SceneObject* o = _globalHost.Get();
    // A destroyed object counts as no host, which lets EnsureHost make a new one.
    return o && !o->IsDestroyed() ? o : nullptr;
}

engine::SceneObject& CoroutineBuilder::Global::EnsureHost() {
    if (engine::SceneObject* o = Host()) return *o;
    engine::SceneObject& o = engine::SceneObject::Create("CoroutineHost");
    // The same hide steps as EngineExtensions::Hide (a layer above this one).
    o.SetHiddenInListing(true);
    o.GetTransform().SetPosition({500, 500, 500});
    engine::KeepAcrossSceneLoads(o);
    _globalHost = engine::Ref<engine::SceneObject>(&o);
    return o;
}

CoroutineBuilder CoroutineBuilder::Global::Duration(float duration) {
    return CoroutineBuilder::Duration(EnsureHost(), duration);
}

// ----------------------------------------------------------- configuration

CoroutineBuilder& CoroutineBuilder::SetTimeSource(TimeSource source) {
    Link()._timeSource = std::move(source);
    return *this;
}

CoroutineBuilder& CoroutineBuilder::SetLerpModifier(LerpModifier modifier) {
    Link()._lerpModifier = std::move(modifier);
    return *this;
}

// ---------------------------------------------------------------- chaining

CoroutineBuilder CoroutineBuilder::Continue(TimeType type) {
    LinkData& next = _chain->NewLink();
    next._host = Link()._host;
    next._timeType = type;
    next._runBeforeThis = _link;
    // The clock is copied now; a later SetTimeSource on the earlier link does not reach this one.
    next._timeSource = Link()._timeSource;
    Link()._final = false;
    Chain* chain = _chain.get();
    LinkData* nextPtr = &next;
    // The chain is captured as a plain pointer because the action is stored inside it; an owning
    // pointer would form a cycle. Completion actions added to this link afterwards run after the
    // next link has been started.
    Link()._onComplete.push_back([chain, nextPtr](float) { chain->Start(*nextPtr); });
    return CoroutineBuilder(_chain, &next);
}

CoroutineBuilder CoroutineBuilder::ContinueWithInfinite() { return Continue(TimeType::Infinite); }

CoroutineBuilder CoroutineBuilder::ContinueWithFrames(int frames) {
    CoroutineBuilder b = Continue(TimeType::Frames);
    b.Link()._frameCount = frames;
    return b;
}

namespace {
// A template because LinkData is private to the builder: the type is deduced here without being
// named.
template <class L>
L* FirstLink(L* link) {
    while (link->_runBeforeThis) link = link->_runBeforeThis;
    return link;
}
}  // namespace

CoroutineBuilder CoroutineBuilder::LoopWhole() {
    CoroutineBuilder zero = ContinueWithFrames(0);
    Chain* chain = _chain.get();
    LinkData* from = _link;
    // If the last link completes in frame 10, the zero-frame link steps in frame 11 and the first
    // link in frame 12.
    zero.Link()._onComplete.push_back([chain, from](float) { chain->Start(*FirstLink(from)); });
    return zero;
}

CoroutineBuilder CoroutineBuilder::RepeatWhole(int times) {
    CoroutineBuilder zero = ContinueWithFrames(0);
    Chain* chain = _chain.get();
    LinkData* from = _link;
    // The counter lives in the stored action and keeps its value between passes. With times = 2 it
    // is tested as 2, 1 and 0, giving two restarts and three passes; zero or less gives no
    // restart.
    zero.Link()._onComplete.push_back([chain, from, counter = times](float) mutable {
        if (counter-- > 0) chain->Start(*FirstLink(from));
    });
    return zero;
}

std::shared_ptr<ICoroutineHandle> CoroutineBuilder::Run() {
    _chain->Start(*FirstLink(_link));
    return _chain->handle;
}

}  // namespace Halvorn::Utils
