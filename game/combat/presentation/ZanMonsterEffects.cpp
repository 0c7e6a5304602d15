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

void ZanMonsterEffects::OnCreate() {
    if (!_parentMonster) _parentMonster = GetComponent<ZanMonster>();
}

void ZanMonsterEffects::OnEnable() {
    if (ZanMonster* monster = _parentMonster.Get()) {
        _onDefence = monster->Events().OnDefence().Add([this](bool on) { Defence(on); });
        _onSpecialCharging = monster->Events().OnSpecialAttackCharging().Add([this](bool on) { SpecialAttack(on); });
    }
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
    const bool isPlayer = _parentMonster && _parentMonster->IsPlayer();
    if (!isPlayer) {
        PopInSummon();
        return;
    }
    // The first step runs at once, so the monster is never seen in place
    // before it drops out of sight.
    engine::Transform& t = GetTransform();
    const engine::Vec3 place = t.LocalPosition();
    SpawnEffect(_playerSummonEffects, &Object());
    t.SetLocalPosition(place - engine::Vec3::Up() * PlayerSummonDrop);
    Object().SetActive(false);
    engine::Ref<engine::SceneObject> self(&Object());
    Tween::Sequence()
        .AppendInterval(PlayerSummonWait)
        .AppendCallback([self] {
            if (self) self->SetActive(true);
        })
        .Append(Tween::LocalMove(t, place, PlayerSummonRise).SetEase(Ease::Linear))
        .SetTarget(Object());
}

void ZanMonsterEffects::OnShown() {
    if (_isSummoned) return;
    _isSummoned = true;
    PopInSummon();
}

void ZanMonsterEffects::PopInSummon() {
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self] {
            if (!self) return;
            self->SpawnEffect(self->_summonEffects, &self->Object());
            self->Object().SetActive(true);
        })
        .Append(Tween::Scale(t, scale, PopInDuration).SetEase(Ease::OutBack))
        .SetTarget(Object());
}

void ZanMonsterEffects::OnDesummoned() {
    _isSummoned = false;
    if (!Object().ActiveInHierarchy()) return;
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    const engine::Vec3 turned = t.LocalEulerAngles() + engine::Vec3{0, DesummonTurn, 0};
    auto effect = std::make_shared<engine::Ref<engine::SceneObject>>();
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self, effect] {
            if (!self) return;
            *effect = self->SpawnEffect(self->_desummonEffects, &self->Object());
            // The sequence dies with the monster when a retry or the next fight
            // removes it first; the looping motes must not outlive the leave.
            engine::Destroy(effect->Get(), DesummonWait + DesummonDuration);
        })
        .AppendInterval(DesummonWait)
        .Append(Tween::Scale(t, engine::Vec3::Zero(), DesummonDuration).SetEase(Ease::InBack))
        .Join(Tween::LocalRotate(t, turned, DesummonDuration, engine::RotateMode::FullAngle))
        .AppendCallback([self, effect, scale] {
            if (*effect) engine::Destroy(effect->Get());
            if (!self) return;
            self->Object().SetActive(false);
            self->GetTransform().SetLocalScale(scale);
        })
        .SetTarget(Object());
}

void ZanMonsterEffects::OnDefeated() {
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    engine::Ref<ZanMonsterEffects> self(this);
    Tween::Sequence()
        .AppendCallback([self] {
            if (self) self->SpawnEffect(self->_defeatedEffects, &self->Object());
        })
        .Append(Tween::Scale(t, engine::Vec3::Zero(), DefeatDuration).SetEase(Ease::InBack, DefeatOvershoot))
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
    if (damage >= 0) SpawnDamageNumber(damage, HitPoint());
}

void ZanMonsterEffects::SpawnDamageNumber(float damage, engine::Vec3 position) {
    if (!_damageNumberTemplate) return;
    // Places for numbers that follow quickly: beside, then above, the first.
    static constexpr engine::Vec3 Spread[] = {{0, 0, 0}, {-1.6f, 0.9f, 0}, {1.6f, 1.8f, 0}, {-0.8f, 2.7f, 0}};
    const double now = engine::Time::GameTime();
    _numberSlot = now - _lastNumberTime < DamageNumberSpreadWindow ? (_numberSlot + 1) % 4 : 0;
    _lastNumberTime = now;
    FloatingDamageNumber::Spawn(_damageNumberTemplate, damage,
                                position + engine::Vec3::Up() * DamageNumberRise + Spread[_numberSlot]);
}

void ZanMonsterEffects::OnStrike(float) {
    if (!_strikePosition || _strikeEffects.empty()) return;
    SpawnEffect(_strikeEffects, _strikePosition->GetTransform().Position() + StrikeOffset, engine::Quat::Identity());
}

// ------------------------------------------------------------------ spawning

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const engine::TemplateRef& effect,
                                                    const engine::SceneObject* location) {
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
    if (effects.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, effects.size() - 1);
    return SpawnEffect(effects[pick(EffectRandom())], position, rotation);
}

engine::SceneObject* ZanMonsterEffects::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position,
                                                    engine::Quat rotation) {
    if (!effect) return nullptr;
    return &effect->Instantiate(position, rotation);
}

void ZanMonsterEffects::ResetHitPosition() {
    engine::Shape* shape = nullptr;
    for (engine::Shape* s : GetComponentsInChildren<engine::Shape>(true))
        if (!s->LocalMesh().Empty()) {
            shape = s;
            break;
        }
    engine::Vec3 centre = GetTransform().Position();
    if (shape) {
        engine::Vec2 min, max;
        shape->LocalMesh().Bounds(min, max);
        engine::Vec2 mid = (min + max) * 0.5f;
        centre = shape->GetTransform().TransformPoint({mid.x, mid.y, 0});
    }
    engine::SceneObject* point = Object().Find("HitPosition");
    if (!point) point = &engine::SceneObject::Create("HitPosition", &Object());
    point->GetTransform().SetPosition(centre);
    _hitPosition = point;
}
