#pragma once
// TweenHandle: game code's grip on a running tween. Setters return the handle
// so a tween reads as one statement:
//
//   Tween::Move(transform, {0, 1, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A handle does not keep its tween alive. Once the tween has ended (completed,
// killed, or its target destroyed) every operation does nothing and the
// queries answer "not active"; keeping a handle in a field for later is safe.
// A default-constructed handle is such an empty handle.
//
// Callbacks run on the main thread during the engine's frame; each slot holds
// one callback (setting it again replaces it). A callback may kill its own
// tween or start new ones (those make their first step in the next frame).
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenValue.h"

namespace engine {

class SceneObject;
class Component;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    // ----- shape (before the first step; later calls are refused with a warning)
    TweenHandle& SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot);
    TweenHandle& SetDelay(float seconds);
    // `loops` passes (< 0: endless). Restart jumps back to the start for each
    // pass; Yoyo runs every second pass backwards.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts from the start value (a move by, not to).
    TweenHandle& SetRelative(bool relative = true);
    // The tween runs from the given end value (shown at once) to the present one.
    TweenHandle& From();
    // The tween runs from `value` (shown at once) to its end value.
    TweenHandle& From(float value);
    TweenHandle& From(int value);
    TweenHandle& From(Vec2 value);
    TweenHandle& From(Vec3 value);
    TweenHandle& From(Color value);

    // ----- clock and life
    // true: the real-time clock (runs while the time scale is 0); false: the
    // game clock (the default). Only a tween's outermost sequence decides.
    TweenHandle& SetUpdate(bool realTime);
    TweenHandle& SetUpdate(ClockKind clock);
    // Binds the tween to the target's life (it dies silently with it) and
    // makes it one of the tweens Tween::KillTweens(target) ends. Transform
    // tweens are bound to their object, colour tweens to their component.
    TweenHandle& SetTarget(const SceneObject& target);
    TweenHandle& SetTarget(const Component& target);

    // ----- callbacks
    TweenHandle& OnStart(std::function<void()> fn);         // delay over, first step
    TweenHandle& OnUpdate(std::function<void()> fn);        // after every step
    TweenHandle& OnStepComplete(std::function<void()> fn);  // end of every pass
    TweenHandle& OnComplete(std::function<void()> fn);      // end of the last pass
    TweenHandle& OnKill(std::function<void()> fn);          // ended for any reason but its target's death

    // ----- control
    // Ends the tween; with `complete` it first jumps to its end (end values,
    // sequence callbacks on the way, OnComplete). An endless tween is only
    // killed. Then OnKill.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // ----- queries
    // The tween exists: waiting for its delay, playing or paused.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds played after the delay (all passes, or the current pass only).
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one pass or of all passes (infinity when endless); 0 once ended.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;

    bool operator==(const TweenHandle& other) const { return !_node.owner_before(other._node) && !other._node.owner_before(_node); }

protected:
    std::shared_ptr<TweenNode> Live() const;
    const std::weak_ptr<TweenNode>& Weak() const { return _node; }

private:
    friend class TweenSequence;
    void SetFromValue(TweenValueKind kind, TweenValue value);

    std::weak_ptr<TweenNode> _node;
};

}  // namespace engine
