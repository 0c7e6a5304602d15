#pragma once
// TimeManager: the one writer of the engine's time scale.
//
// Code that wants the game slowed, sped up or paused asks for a time handle
// instead of writing the scale. Multiplying handles multiply (each easing
// between 1 and its own value); override handles then replace the running
// result in creation order (each easing from what came before it to its own
// value). Eases run on the real-time clock, so they keep going while the game
// is paused.
//
// While any handle exists the manager recomputes the scale once per frame
// (from the frame-loop hook) and writes it, with the fixed physics step
// scaled by min(scale, 1): slow motion shortens the step, speed-up keeps the
// unscaled one. After the frame in which the last handle finished easing out
// it unhooks and writes nothing until a new handle comes; the scale then
// stays at 1, that last pass's value. A handle never eased out stays in force.
#include <functional>
#include <memory>
#include <vector>

#include "framework/vvutils/ActiveTimeHandle.h"
#include "framework/vvutils/EventLoopConnectedClass.h"
#include "framework/vvutils/TimeHandle.h"

namespace VVUtils {

class TimeManager : public EventLoopConnectedClass, public std::enable_shared_from_this<TimeManager> {
public:
    enum class EasingState { In = 0, Out = 1, None = 2, Completed = 3 };

    // The easing state machine shared by both handle kinds.
    class TimeHandleBase : public virtual VVUtils::TimeHandle {
    public:
        // The handle's target multiplier, read at every evaluation.
        virtual float value() const = 0;
        bool isOverride() const override { return _isOverride; }
        float EasedValue(float baseValue) override;
        EasingState State() const { return state; }

    protected:
        TimeHandleBase(bool isOverride, float ease, std::function<void(VVUtils::TimeHandle&)> remove);
        // Starts the ease-out; false (nothing changed) when already easing out.
        bool BeginEaseOut(float ease);

    private:
        bool _isOverride;
        EasingState state;
        double startedTime;  // real seconds
        float easeIn;
        double removedTime = 0;  // real seconds
        float easeOut = 0.001f;  // never below 0.001
        std::function<void(VVUtils::TimeHandle&)> _remove;
    };

    class TimeHandle final : public TimeHandleBase {
    public:
        TimeHandle(float value, bool isOverride, float ease, std::function<void(VVUtils::TimeHandle&)> remove)
            : TimeHandleBase(isOverride, ease, std::move(remove)), _value(value) {}
        float value() const override { return _value; }
        // A second call while easing out is ignored; the first timing stands.
        void EaseOut(float ease) override { BeginEaseOut(ease); }

    private:
        float _value;
    };

    class ActiveTimeHandle final : public TimeHandleBase, public VVUtils::ActiveTimeHandle {
    public:
        ActiveTimeHandle(float initialValue, bool isOverride, float ease,
                         std::function<void(VVUtils::TimeHandle&)> remove)
            : TimeHandleBase(isOverride, ease, std::move(remove)), _multiplier(initialValue) {}
        float value() const override { return _multiplier; }
        void SetModifier(float val) override { _multiplier = val; }
        // Throws std::logic_error "Handle has been used already!" when called
        // again while easing out.
        void EaseOut(float ease) override;

    private:
        float _multiplier;
    };

    // Each creating operation appends the handle and hooks the manager.
    // `ease` is the ease-in in real seconds (0: in full force from the next
    // recalculation).
    static std::shared_ptr<VVUtils::TimeHandle> ModifyTime(float multiplier, float ease = 0);
    static std::shared_ptr<VVUtils::TimeHandle> OverrideTime(float multiplier, float ease = 0);
    static std::shared_ptr<VVUtils::ActiveTimeHandle> GetActiveHandle(float initialValue, float ease = 0);
    static std::shared_ptr<VVUtils::ActiveTimeHandle> GetActiveOverrideHandle(float initialValue, float ease = 0);
    // ModifyTime(0, ease).
    static std::shared_ptr<VVUtils::TimeHandle> PauseGame(float ease = 0);

    // The manager, made at first use (and made anew for a new engine).
    static TimeManager& instance();

    // The per-frame work: combine the handles, write fixed step and scale,
    // then drop the handles whose ease-out ended in this pass.
    void Recalculate();
    // Takes a handle out of its list; unhooks when both lists are empty.
    // During a recalculation the removal waits for the end of the pass.
    void Remove(VVUtils::TimeHandle& handle);
    void TryHook();

    bool Hooked() const { return updateHook != nullptr; }
    std::size_t HandleCount() const { return _handles.size() + _overrideHandles.size(); }
    float FixedTimeStep() const { return fixedTimeStep; }

    TimeManager();

private:
    template <class H>
    static std::shared_ptr<H> Make(bool isOverride, float value, float ease);

    std::vector<std::shared_ptr<VVUtils::TimeHandle>> _handles;
    std::vector<std::shared_ptr<VVUtils::TimeHandle>> _overrideHandles;
    float fixedTimeStep;  // the unscaled step, read at creation
    std::shared_ptr<IHookDisconnectHandle> updateHook;  // set exactly while hooked
    bool _recalculating = false;
    std::vector<VVUtils::TimeHandle*> _pendingRemovals;
};

}  // namespace VVUtils
