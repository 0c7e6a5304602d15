#pragma once
// CoroutineBuilder: a fluent description of a small timed task that runs one
// step per frame on a host component, for a duration in seconds (`Duration`),
// for a number of steps (`Frames`) or with no end of its own (`Infinite`).
//
//   auto handle = CoroutineBuilder::Duration(*this, 0.5f)
//                     .AddOngoing([&](float t) { bar.SetFill(t); })
//                     .ContinueWithInfinite()
//                     .AddCompleteConditions([&](float) { return ready; })
//                     .AddOnComplete([&](float) { Show(); })
//                     .Run();
//
// Order inside one step, always: cancel conditions (the first that holds runs
// the cancel actions and ends the task; nothing else runs), ongoing actions,
// the completion test (the link's own end first, then the complete
// conditions), completion actions. Every action and condition of a step gets
// the same value: the progress modifier applied to the raw progress.
//
// Links: `ContinueWith...` returns a new link that starts inside the
// completion step of this one (its first step comes one frame later). All
// links of a chain share one handle; `Run` on any link starts the first one.
// A cancelled or stopped link never starts its successor.
//
// Lifetime: the links of a chain are owned together; a running task keeps
// its chain alive, so the starter may drop every builder and keep only the
// handle. An action must not capture the builder it belongs to (that would
// keep the chain alive for ever); capture the handle instead. A task ends
// silently when its host is destroyed or its object deactivated.
//
// Nothing is caught here: an exception from an action, condition, clock or
// modifier ends the task where it was thrown and is logged by the engine's
// step-sequence runner.
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

#include "framework/tasks/ICoroutineHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Halvorn::Utils {

class CoroutineBuilder {
public:
    enum class TimeType { Duration = 0, Infinite = 1, Frames = 2 };

    using Action = std::function<void(float)>;
    using Condition = std::function<bool(float)>;
    using TimeSource = std::function<float()>;
    using LerpModifier = std::function<float(float)>;

    // Shared by every link of one chain; readable by anyone, written only by
    // the builder.
    class Handle final : public ICoroutineHandle {
    public:
        // True once the last link of the chain has completed (after its
        // completion actions ran).
        bool Completed() const { return _completed; }
        // Raw progress of the latest step of whichever link stepped last.
        float Progress() const { return _progress; }
        // Stops the link started last; empty before Run.
        const std::function<void()>& StopHandle() const { return _stopHandle; }
        // Ends the running link: no cancel or completion actions, no
        // successor, Completed untouched. Does nothing before Run or after
        // the task ended.
        void Stop() override;

    private:
        friend class CoroutineBuilder;
        bool _completed = false;
        float _progress = 0;
        std::function<void()> _stopHandle;
    };

    // An empty component that only hosts tasks, for objects without a
    // suitable component of their own.
    class HostBhaviour : public engine::Component {};

    // Tasks that must outlive scene loads run on one hidden, persistent host.
    class Global {
    public:
        // Creates the host "CoroutineHost" on first use (again after it was
        // destroyed) and builds a Duration task on it.
        static CoroutineBuilder Duration(float duration);
        // The global host object, or null when none exists (yet).
        static engine::SceneObject* Host();

    private:
        static engine::SceneObject& EnsureHost();
        static engine::Ref<engine::SceneObject> _globalHost;
    };

    static CoroutineBuilder Duration(engine::Component& host, float duration);
    // Hosted by the object's HostBhaviour, added first if it has none.
    static CoroutineBuilder Duration(engine::SceneObject& host, float duration);
    static CoroutineBuilder Infinite(engine::Component& host);
    static CoroutineBuilder Frames(engine::Component& host, int frames = 1);
    // Scaled game time in seconds: the default clock.
    static float GameTime();

    // --- configuration of this link. Each add form appends in order and
    // skips empty entries; one takes the entries as arguments, one a range.
    template <class... Fs>
        requires(std::is_constructible_v<Action, Fs> && ...)
    CoroutineBuilder& AddOngoing(Fs&&... actions) {
        (AppendOne(Link()._ongoing, Action(std::forward<Fs>(actions))), ...);
        return *this;
    }
    template <std::ranges::input_range R>
        requires(!std::is_constructible_v<Action, R>)
    CoroutineBuilder& AddOngoing(R&& actions) {
        AppendRange(Link()._ongoing, actions);
        return *this;
    }
    template <class... Fs>
        requires(std::is_constructible_v<Action, Fs> && ...)
    CoroutineBuilder& AddOnComplete(Fs&&... actions) {
        (AppendOne(Link()._onComplete, Action(std::forward<Fs>(actions))), ...);
        return *this;
    }
    template <std::ranges::input_range R>
        requires(!std::is_constructible_v<Action, R>)
    CoroutineBuilder& AddOnComplete(R&& actions) {
        AppendRange(Link()._onComplete, actions);
        return *this;
    }
    template <class... Fs>
        requires(std::is_constructible_v<Action, Fs> && ...)
    CoroutineBuilder& AddOnCancel(Fs&&... actions) {
        (AppendOne(Link()._onCancel, Action(std::forward<Fs>(actions))), ...);
        return *this;
    }
    template <std::ranges::input_range R>
        requires(!std::is_constructible_v<Action, R>)
    CoroutineBuilder& AddOnCancel(R&& actions) {
        AppendRange(Link()._onCancel, actions);
        return *this;
    }
    template <class... Fs>
        requires(std::is_constructible_v<Condition, Fs> && ...)
    CoroutineBuilder& AddCompleteConditions(Fs&&... conditions) {
        (AppendOne(Link()._endConditions, Condition(std::forward<Fs>(conditions))), ...);
        return *this;
    }
    template <std::ranges::input_range R>
        requires(!std::is_constructible_v<Condition, R>)
    CoroutineBuilder& AddCompleteConditions(R&& conditions) {
        AppendRange(Link()._endConditions, conditions);
        return *this;
    }
    template <class... Fs>
        requires(std::is_constructible_v<Condition, Fs> && ...)
    CoroutineBuilder& AddCancelConditions(Fs&&... conditions) {
        (AppendOne(Link()._cancelConditions, Condition(std::forward<Fs>(conditions))), ...);
        return *this;
    }
    template <std::ranges::input_range R>
        requires(!std::is_constructible_v<Condition, R>)
    CoroutineBuilder& AddCancelConditions(R&& conditions) {
        AppendRange(Link()._cancelConditions, conditions);
        return *this;
    }
    CoroutineBuilder& SetTimeSource(TimeSource source);
    CoroutineBuilder& SetLerpModifier(LerpModifier modifier);

    // --- chaining: each returns the new link. Links inherit the host and the
    // clock, nothing else.
    CoroutineBuilder ContinueWithInfinite();
    CoroutineBuilder ContinueWithFrames(int frames = 0);
    // A zero-frame link that restarts the chain from its first link, for
    // ever: two frames pass between the last link's completion and the first
    // link's next first step.
    CoroutineBuilder LoopWhole();
    // As LoopWhole, `times` more passes (the chain runs times + 1 times).
    CoroutineBuilder RepeatWhole(int times);

    // Starts the chain at its first link, whichever link this is.
    std::shared_ptr<ICoroutineHandle> Run();

private:
    struct LinkData {
        std::vector<Action> _ongoing;
        std::vector<Action> _onComplete;
        std::vector<Action> _onCancel;
        std::vector<Condition> _endConditions;
        std::vector<Condition> _cancelConditions;
        LerpModifier _lerpModifier;
        LinkData* _runBeforeThis = nullptr;  // previous link of the chain
        float _duration = 0;
        engine::Ref<engine::Component> _host;
        TimeSource _timeSource;
        int _frameCount = 0;
        TimeType _timeType = TimeType::Duration;
        bool _final = true;  // still the last link of its chain
    };
    struct Chain;

    CoroutineBuilder(std::shared_ptr<Chain> chain, LinkData* link) : _chain(std::move(chain)), _link(link) {}
    static CoroutineBuilder Create(engine::Component& host, TimeType type);
    CoroutineBuilder Continue(TimeType type);
    LinkData& Link() const { return *_link; }

    template <class F>
    static void AppendOne(std::vector<F>& list, F entry) {
        if (entry) list.push_back(std::move(entry));
    }
    template <class F, class R>
    static void AppendRange(std::vector<F>& list, R& entries) {
        for (auto&& e : entries) AppendOne(list, F(e));
    }

    std::shared_ptr<Chain> _chain;
    LinkData* _link;  // owned by _chain
};

}  // namespace Halvorn::Utils
