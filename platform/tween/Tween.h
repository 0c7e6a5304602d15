#pragma once
// Tween: where tweens are made and found. Every operation makes a tween that
// starts in the next frame, on the game clock, with the default ease
// (OutQuad), and returns its handle for further settings:
//
//   Tween::Scale(t, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
//   Tween::To<float>([&] { return shown; }, [&](float v) { Show(v); }, 100.0f, 1.0f);
//   Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.1f, 20, 1);
//
// Transform tweens are bound to the transform's object and colour tweens to
// their component (when the Colored is one): they die silently when it is
// destroyed. Getter/setter tweens, and colour tweens on a Colored that is no
// component, are bound to nothing unless given SetTarget: what they reach
// must stay valid while they run.
//
// Rotations take Euler angles in degrees. RotateMode::Fast turns each axis
// the shorter way to the given angles; RotateMode::FullAngle turns through
// the difference as given, so current + (0, 720, 0) spins twice about the up
// axis and ends where it began.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Colored.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenValue.h"

namespace engine {

class SceneObject;
class Component;

enum class RotateMode { Fast, FullAngle };

class Tween {
public:
    // ----- transforms
    static TweenHandle Move(Transform& t, Vec3 worldPosition, float duration);
    static TweenHandle MoveX(Transform& t, float worldX, float duration);
    static TweenHandle MoveY(Transform& t, float worldY, float duration);
    static TweenHandle MoveZ(Transform& t, float worldZ, float duration);
    static TweenHandle LocalMove(Transform& t, Vec3 localPosition, float duration);
    static TweenHandle LocalMoveX(Transform& t, float x, float duration);
    static TweenHandle LocalMoveY(Transform& t, float y, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float z, float duration);
    static TweenHandle Scale(Transform& t, Vec3 localScale, float duration);
    static TweenHandle Scale(Transform& t, float uniformScale, float duration);
    static TweenHandle Rotate(Transform& t, Vec3 worldEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& t, Vec3 localEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);

    // ----- punches: swing around the present value and settle back on it
    // `vibrato`: swings per second; `elasticity` 0..1: how far the swings go
    // past the start on the other side, relative to the punch side.
    static TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchRotation(Transform& t, Vec3 punchDegrees, float duration, int vibrato = 10,
                                     float elasticity = 1);

    // ----- colours
    static TweenHandle Fade(Colored& target, float alpha, float duration);
    static TweenHandle Tint(Colored& target, Color color, float duration);

    // ----- any value, through a getter and a setter (float, int, Vec2, Vec3, Color)
    template <class T>
    static TweenHandle To(std::function<std::type_identity_t<T>()> getter,
                          std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration) {
        static_assert(IsTweenable<T>, "tweens drive float, int, Vec2, Vec3 or Color values");
        if (!getter || !setter) return Invalid("To: getter and setter are both needed");
        return Custom(
            TweenKindOf<T>(), [get = std::move(getter)] { return TweenValue::Of(get()); },
            [set = std::move(setter)](const TweenValue& v) { set(v.As<T>()); }, TweenValue::Of(endValue), duration);
    }

    // ----- sequences and delayed calls
    static TweenSequence Sequence();
    // Calls `fn` after `delay` seconds (a sequence holding only that call).
    static TweenSequence DelayedCall(float delay, std::function<void()> fn);

    // ----- finding and ending
    // Kills every tween bound to the target (those inside sequences too);
    // returns how many. A transform's tweens are bound to its object.
    static int KillTweens(const SceneObject& target, bool complete = false);
    static int KillTweens(const Component& target, bool complete = false);
    static int KillTweens(const Transform& target, bool complete = false);
    static bool IsTweening(const SceneObject& target);
    static bool IsTweening(const Component& target);
    static void KillAll(bool complete = false);
    // Tweens running now (outermost ones; a sequence counts once).
    static std::size_t ActiveCount();

private:
    static TweenHandle Custom(TweenValueKind kind, std::function<TweenValue()> get,
                              std::function<void(const TweenValue&)> set, TweenValue end, float duration);
    static TweenHandle Invalid(const std::string& why);
};

}  // namespace engine
