/*
 * Builds tweens and sequences, registers them with the tween manager and returns handles to them.
 * The transform and colour calls funnel into a few helpers that end in Make, which creates the
 * tween; the helper then binds what it moves and, where there is one, the target whose life it
 * depends on. Creating needs a running engine. The kill and query calls only look for an existing
 * manager, so they work without one and then report nothing found.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine {

namespace {

// The manager and the returned pointer share the tween. It is registered before it is bound, so
// the caller has to bind it straight away.
std::shared_ptr<PropertyTweener> Make(TweenProperty property, TweenValueKind kind, TweenValue end, float duration,
                                      const char* name) {
    TweenManager& manager = TweenManager::Get();
    auto t = std::make_shared<PropertyTweener>(Engine::Current().FrameCount(), property, kind, end, duration, name);
    manager.Add(t);
    return t;
}

// The target is the scene object rather than the transform; kill and query calls must therefore
// ask by that object. Its life token lets the tween tell when the transform is gone.
std::shared_ptr<PropertyTweener> OnTransform(Transform& tr, TweenProperty property, Vec3 end, float duration,
                                             const char* name, unsigned mask = 0xF) {
    auto t = Make(property, TweenValueKind::Vec3, TweenValue::Of(end), duration, name);
    t->BindTransform(tr);
    t->SetAxisMask(mask);
    t->SetTarget(&tr.Object(), tr.Object().LifeTokenOf());
    return t;
}

// Fast limits each axis to half a turn, so 0 to 720 does not move at all; other modes cover the
// full difference and make two turns.
TweenHandle Rotation(Transform& tr, TweenProperty property, Vec3 euler, float duration, RotateMode mode,
                     const char* name) {
    auto t = OnTransform(tr, property, euler, duration, name);
    t->SetShortestAngles(mode == RotateMode::Fast);
    return TweenHandle(t);
}

// The punch vector travels in the end value's place and Begin uses it as the change: a scale of 1
// punched by 0.2 first peaks at 1.2. SetPunch comes after creation because it reads the duration.
TweenHandle Punch(Transform& tr, TweenProperty property, Vec3 punch, float duration, int vibrato, float elasticity,
                  const char* name) {
    auto t = OnTransform(tr, property, punch, duration, name);
    t->SetPunch(vibrato, elasticity);
    return TweenHandle(t);
}

TweenHandle OnColored(Colored& target, TweenProperty property, TweenValueKind kind, TweenValue end, float duration,
                      const char* name) {
    auto t = Make(property, kind, end, duration, name);
    t->BindColored(target);
    // A Colored that is no Component gets no target: it cannot be found by the kill calls, and it
    // has to outlive its tween.
    if (auto* c = dynamic_cast<const Component*>(&target)) t->SetTarget(c, c->LifeTokenOf());
    return TweenHandle(t);
}

}  // namespace

TweenHandle Tween::Move(Transform& t, Vec3 p, float d) { return TweenHandle(OnTransform(t, TweenProperty::Position, p, d, "Move")); }
// The mask is a bit per axis: 1 for x, 2 for y, 4 for z. The zeros for the other axes are never
// written, so MoveX and MoveY can run on one transform together and add up to a diagonal.
TweenHandle Tween::MoveX(Transform& t, float x, float d) { return TweenHandle(OnTransform(t, TweenProperty::Position, {x, 0, 0}, d, "MoveX", 1)); }
TweenHandle Tween::MoveY(Transform& t, float y, float d) { return TweenHandle(OnTransform(t, TweenProperty::Position, {0, y, 0}, d, "MoveY", 2)); }
TweenHandle Tween::MoveZ(Transform& t, float z, float d) { return TweenHandle(OnTransform(t, TweenProperty::Position, {0, 0, z}, d, "MoveZ", 4)); }

TweenHandle Tween::LocalMove(Transform& t, Vec3 p, float d) {
    return TweenHandle(OnTransform(t, TweenProperty::LocalPosition, p, d, "LocalMove"));
}
TweenHandle Tween::LocalMoveX(Transform& t, float x, float d) {
    return TweenHandle(OnTransform(t, TweenProperty::LocalPosition, {x, 0, 0}, d, "LocalMoveX", 1));
}
TweenHandle Tween::LocalMoveY(Transform& t, float y, float d) {
    return TweenHandle(OnTransform(t, TweenProperty::LocalPosition, {0, y, 0}, d, "LocalMoveY", 2));
}
TweenHandle Tween::LocalMoveZ(Transform& t, float z, float d) {
    return TweenHandle(OnTransform(t, TweenProperty::LocalPosition, {0, 0, z}, d, "LocalMoveZ", 4));
}

TweenHandle Tween::Scale(Transform& t, Vec3 s, float d) { return TweenHandle(OnTransform(t, TweenProperty::LocalScale, s, d, "Scale")); }
// The same factor on all three axes, so a non-uniform scale ends up uniform.
TweenHandle Tween::Scale(Transform& t, float s, float d) { return Scale(t, Vec3{s, s, s}, d); }

TweenHandle Tween::Rotate(Transform& t, Vec3 e, float d, RotateMode mode) {
    return Rotation(t, TweenProperty::Rotation, e, d, mode, "Rotate");
}
TweenHandle Tween::LocalRotate(Transform& t, Vec3 e, float d, RotateMode mode) {
    return Rotation(t, TweenProperty::LocalRotation, e, d, mode, "LocalRotate");
}

// The punches act on local values and take whatever they find at the start as the rest position
// they return to. Punching again in mid-swing would make the displaced value the new rest
// position.
TweenHandle Tween::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, TweenProperty::LocalScale, punch, d, vibrato, elasticity, "PunchScale");
}
TweenHandle Tween::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, TweenProperty::LocalPosition, punch, d, vibrato, elasticity, "PunchPosition");
}
TweenHandle Tween::PunchRotation(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, TweenProperty::LocalRotation, punch, d, vibrato, elasticity, "PunchRotation");
}

// Moves the alpha alone through its own property, so the colour can be changed by others
// meanwhile; Tint writes the colour as a whole at each step.
TweenHandle Tween::Fade(Colored& target, float alpha, float d) {
    return OnColored(target, TweenProperty::Alpha, TweenValueKind::Float, TweenValue::Of(alpha), d, "Fade");
}
TweenHandle Tween::Tint(Colored& target, Color color, float d) {
    return OnColored(target, TweenProperty::Color, TweenValueKind::Color, TweenValue::Of(color), d, "Tint");
}

// The getter supplies the start value and the setter receives every step. No target is set here,
// so whatever the two functions capture must stay valid while the tween runs.
TweenHandle Tween::Custom(TweenValueKind kind, std::function<TweenValue()> get,
                          std::function<void(const TweenValue&)> set, TweenValue end, float duration) {
    auto t = Make(TweenProperty::Custom, kind, end, duration, "To");
    t->BindCustom(std::move(get), std::move(set));
    return TweenHandle(t);
}

// Gives callers a handle to return when no tween can be made; it is empty, and nothing is
// registered with the manager.
TweenHandle Tween::Invalid(const std::string& why) {
    Log::Warning("Tween: " + why);
    return TweenHandle();
}

// The sequence starts empty and is registered at once, so it should be filled right after this
// call.
TweenSequence Tween::Sequence() {
    TweenManager& manager = TweenManager::Get();
    auto s = std::make_shared<TweenSequenceNode>(Engine::Current().FrameCount());
    manager.Add(s);
    return TweenSequence(s);
}

// A sequence of one pause and one callback. It has no target, so killing an object's tweens does
// not cancel the call; keep the returned sequence for that.
TweenSequence Tween::DelayedCall(float delay, std::function<void()> fn) {
    TweenSequence s = Sequence();
    s.AppendInterval(delay).AppendCallback(std::move(fn));
    return s;
}

// Find, unlike Get, can come back empty; then there is nothing to kill and the count is 0.
int Tween::KillTweens(const SceneObject& target, bool complete) {
    auto* m = TweenManager::Find();
    return m ? m->KillTarget(&target, complete) : 0;
}

int Tween::KillTweens(const Component& target, bool complete) {
    auto* m = TweenManager::Find();
    return m ? m->KillTarget(&target, complete) : 0;
}

// Goes through the scene object, under which transform tweens are registered, so it reaches all
// tweens with that target and not just those moving this transform.
int Tween::KillTweens(const Transform& target, bool complete) { return KillTweens(target.Object(), complete); }

bool Tween::IsTweening(const SceneObject& target) {
    auto* m = TweenManager::Find();
    return m && m->HasTarget(&target);
}

// Looks for the component itself as target, which is how Fade and Tint register theirs.
bool Tween::IsTweening(const Component& target) {
    auto* m = TweenManager::Find();
    return m && m->HasTarget(&target);
}

void Tween::KillAll(bool complete) {
    if (auto* m = TweenManager::Find()) m->KillAll(complete);
}

std::size_t Tween::ActiveCount() {
    auto* m = TweenManager::Find();
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
