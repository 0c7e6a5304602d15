/*
 * Turns combat's calls into tween sequences, spawned effect templates and damage numbers. Block
 * and charge states come by another path, the monster's events, which are connected from OnEnable
 * to OnDisable. The pop-in, the leave and the defeat take the scale they find as the authored one,
 * so they must start while the monster has its full size. OnSummoned and OnShown share one flag,
 * so a monster plays one of them until it is armed again.
 */
#include "game/combat/presentation/ZanMonsterEffects.h"

#include "platform/core/Time.h"

#include <random>

#include "game/combat/ZanMonster.h"
#include "game/combat/presentation/FloatingDamageNumber.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Shape.h"
#include "platform/tween/Tween.h"

using engine::Ease;
using engine::Tween;

namespace {

// One fixed-seed sequence for the whole process: which strike effect shows
// is the same in every run of the same play.
std::minstd_rand& EffectRandom() {
    static std::minstd_rand random(20240611u);
    return random;
}

}  // namespace

const MonsterEffectsTuning& ZanMonsterEffects::Tuning() const {
    // Shared by all monsters without a tuning asset, and static so that the returned reference
    // stays valid.
    static const MonsterEffectsTuning defaults;
    return _tuning ? *_tuning : defaults;
}

void ZanMonsterEffects::OnCreate() {
    if (!_parentMonster) _parentMonster = GetComponent<ZanMonster>();
}

void ZanMonsterEffects::OnEnable() {
    if (ZanMonster* monster = _parentMonster.Get()) {
        _onDefence = monster->Events().OnDefence().Add([this](bool on) { Defence(on); });
        _onSpecialCharging = monster->Events().OnSpecialAttackCharging().Add([this](bool on) { SpecialAttack(on); });
    }
    // Events sent while the component was disabled were missed, so both effects start hidden and
    // wait for the next event.
    Defence(false);
    SpecialAttack(false);
    _isSummoned = false;
}

void ZanMonsterEffects::OnDisable() {
    _onDefence.Disconnect();
    _onSpecialCharging.Disconnect();
}

void ZanMonsterEffects::Defence(bool on) {
    if (_shield) _shield->SetActive(on);
}

void ZanMonsterEffects::SpecialAttack(bool on) {
    if (_specialAttackEffect) _specialAttackEffect->SetActive(on);
}

// ------------------------------------------------------------ summon, leave

void ZanMonsterEffects::OnSummoned() {
    if (_isSummoned) return;
    _isSummoned = true;
    // Without a parent monster the summon counts as an enemy's and uses the pop-in.
    const bool isPlayer = _parentMonster && _parentMonster->IsPlayer();
    if (!isPlayer) {
        PopInSummon();
        return;
    }
    // The first step runs at once, so the monster is never seen in place
    // before it drops out of sight.
    const MonsterEffectsTuning& tuning = Tuning();
    engine::Transform& t = GetTransform();
    const engine::Vec3 place = t.LocalPosition();
    // Spawned before the drop, because the effect takes the object's current position and would
    // otherwise appear below the summon place.
    SpawnEffect(_playerSummonEffects, &Object());
    t.SetLocalPosition(place - engine::Vec3::Up() * tuning.PlayerSummonDrop);
    Object().SetActive(false);
    engine::Ref<engine::SceneObject> self(&Object());
    // With the defaults the object is off until 0.25 s and back in place at 1.25 s. The rise aims
    // at the position saved before the drop.
    Tween::Sequence()
        .AppendInterval(tuning.PlayerSummonWait)
        .AppendCallback([self] {
            if (self) self->SetActive(true);
        })
        .Append(Tween::LocalMove(t, place, tuning.PlayerSummonRise).SetEase(Ease::Linear))
        .SetTarget(Object());
}

void ZanMonsterEffects::OnShown() {
    if (_isSummoned) return;
    _isSummoned = true;
    PopInSummon();
}

void ZanMonsterEffects::PopInSummon() {
    engine::Transform& t = GetTransform();
    // Read before the scale is set to zero, since it is the target of the tween below. A call in
    // the middle of another scale tween would take a partial size as the target.
    const engine::Vec3 scale = t.LocalScale();
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self] {
            if (!self) return;
            self->SpawnEffect(self->_summonEffects, &self->Object());
            self->Object().SetActive(true);
        })
        .Append(Tween::Scale(t, scale, Tuning().PopInDuration).SetEase(Ease::OutBack))
        .SetTarget(Object());
}

void ZanMonsterEffects::OnDesummoned() {
    // Armed again before the early return, so a monster that is already inactive can still show
    // its next summon.
    _isSummoned = false;
    if (!Object().ActiveInHierarchy()) return;
    const MonsterEffectsTuning& tuning = Tuning();
    const float wait = tuning.DesummonWait;
    const float duration = tuning.DesummonDuration;
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    // A turn of 720 degrees ends in the orientation it began with, so it shows only when tweened
    // over the full angle. The rotation is not restored at the end; a tuned turn that is no
    // multiple of 360 leaves the monster facing another way.
    const engine::Vec3 turned = t.LocalEulerAngles() + engine::Vec3{0, tuning.DesummonTurn, 0};
    // The first callback fills this in and the last one reads it. The lambdas hold copies of their
    // captures, so they need one shared slot.
    auto effect = std::make_shared<engine::Ref<engine::SceneObject>>();
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self, effect, wait, duration] {
            if (!self) return;
            *effect = self->SpawnEffect(self->_desummonEffects, &self->Object());
            // The sequence dies with the monster when a retry or the next fight
            // removes it first; the looping motes must not outlive the leave.
            engine::Destroy(effect->Get(), wait + duration);
        })
        .AppendInterval(wait)
        .Append(Tween::Scale(t, engine::Vec3::Zero(), duration).SetEase(Ease::InBack))
        .Join(Tween::LocalRotate(t, turned, duration, engine::RotateMode::FullAngle))
        .AppendCallback([self, effect, scale] {
            // The timed removal set at the start falls due at about the same moment, 2 + 2 = 4 s
            // with the defaults, so the effect may already be gone.
            if (*effect) engine::Destroy(effect->Get());
            if (!self) return;
            // Hidden before the scale is restored, so the monster does not show at full size
            // again. The restored scale is what the next pop-in grows to.
            self->Object().SetActive(false);
            self->GetTransform().SetLocalScale(scale);
        })
        .SetTarget(Object());
}

// Shrinks at once, without the wait of a leave, and does not touch the summon flag; the next
// OnEnable clears it.
void ZanMonsterEffects::OnDefeated() {
    const MonsterEffectsTuning& tuning = Tuning();
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self] {
            if (self) self->SpawnEffect(self->_defeatedEffects, &self->Object());
        })
        .Append(Tween::Scale(t, engine::Vec3::Zero(), tuning.DefeatDuration).SetEase(Ease::InBack, tuning.DefeatOvershoot))
        .AppendCallback([self, scale] {
            if (!self) return;
            self->Object().SetActive(false);
            self->GetTransform().SetLocalScale(scale);
        })
        .SetTarget(Object());
}

// ------------------------------------------------------------- hits, strikes

engine::Vec3 ZanMonsterEffects::HitPoint() const {
    return _hitPosition ? _hitPosition->GetTransform().Position() : GetTransform().Position();
}

void ZanMonsterEffects::OnHit(float damage) {
    SpawnEffect(_hitEffects, _hitPosition ? _hitPosition.Get() : &Object());
    // Negative damage shows the hit effect without a number, while a damage of 0 still gets one.
    if (damage >= 0) SpawnDamageNumber(damage, HitPoint());
}

void ZanMonsterEffects::SpawnDamageNumber(float damage, engine::Vec3 position) {
    if (!_damageNumberTemplate) return;
    const MonsterEffectsTuning& tuning = Tuning();
    // Loading refuses an empty spread; one left empty in code still spawns.
    const std::vector<engine::Vec3>& spread = tuning.DamageNumberSpread;
    const int places = spread.empty() ? 1 : static_cast<int>(spread.size());
    const double now = engine::Time::GameTime();
    // Numbers that follow each other closely take the next place so they do not cover one another.
    // With three places a quick series uses 0, 1, 2, 0, and a pause as long as the window starts
    // again at 0. The window runs from the previous number, not from the first of the series.
    _numberSlot = now - _lastNumberTime < tuning.DamageNumberSpreadWindow ? (_numberSlot + 1) % places : 0;
    _lastNumberTime = now;
    const engine::Vec3 place = spread.empty() ? engine::Vec3::Zero() : spread[static_cast<std::size_t>(_numberSlot)];
    FloatingDamageNumber::Spawn(_damageNumberTemplate, damage,
                                position + engine::Vec3::Up() * tuning.DamageNumberRise + place);
}

void ZanMonsterEffects::OnStrike(float) {
    if (!_strikePosition || _strikeEffects.empty()) return;
    // The offset is added in world axes and the rotation is identity, so neither turns with the
    // monster.
    SpawnEffect(_strikeEffects, _strikePosition->GetTransform().Position() + Tuning().StrikeOffset, engine::Quat::Identity());
}

// ------------------------------------------------------------------ spawning

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const engine::TemplateRef& effect,
                                                    const engine::SceneObject* location) {
    // The location overloads only read a position and rotation; the spawning is left to the
    // overloads that take these.
    const engine::Transform& at = location ? location->GetTransform() : GetTransform();
    return SpawnEffect(effect, at.Position(), at.Rotation());
}

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const std::vector<engine::TemplateRef>& effects,
                                                    const engine::SceneObject* location) {
    const engine::Transform& at = location ? location->GetTransform() : GetTransform();
    return SpawnEffect(effects, at.Position(), at.Rotation());
}

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const std::vector<engine::TemplateRef>& effects,
                                                    engine::Vec3 position, engine::Quat rotation) {
    // Has to come before the range below: with an empty list, size() - 1 would wrap around to a
    // huge index. Three effects give the inclusive range 0 to 2.
    if (effects.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, effects.size() - 1);
    return SpawnEffect(effects[pick(EffectRandom())], position, rotation);
}

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position,
                                                    engine::Quat rotation) {
    // Callers may pass a template that was left empty; they get null and nothing is spawned.
    if (!effect) return nullptr;
    return &effect->Instantiate(position, rotation);
}

void ZanMonsterEffects::ResetHitPosition() {
    engine::Shape* shape = nullptr;
    // Shapes with an empty mesh are passed over, as they have no bounds to take a centre from. If
    // none is left, the point falls back to this object's own position.
    for (engine::Shape* s : GetComponentsInChildren<engine::Shape>(true))
        if (!s->LocalMesh().Empty()) {
            shape = s;
            break;
        }
    engine::Vec3 centre = GetTransform().Position();
    if (shape) {
        engine::Vec2 min, max;
        shape->LocalMesh().Bounds(min, max);
        // Bounds from (-1, 0) to (1, 3) give the middle (0, 1.5), still in the shape's local
        // space; the next line takes it to world space.
        engine::Vec2 mid = (min + max) * 0.5f;
        centre = shape->GetTransform().TransformPoint({mid.x, mid.y, 0});
    }
    // An existing child is moved instead of adding a second one, so the action can be repeated.
    engine::SceneObject* point = Object().Find("HitPosition");
    if (!point) point = &engine::SceneObject::Create("HitPosition", &Object());
    point->GetTransform().SetPosition(centre);
    _hitPosition = point;
}
