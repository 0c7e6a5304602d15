/*
 * Starts attack animations through animator parameters and holds the attack's callback until the
 * Hit event runs it through Attack. When the animator cannot play, the callback runs at once, so
 * the attack does not wait for an event that will not come. A waiting callback also keeps TakeHit
 * from triggering the flinch.
 */
#include "game/combat/presentation/ZanMonsterAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

void ZanMonsterAnimator::OnCreate() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.Get()) {
        _hitEvent = animator->AddEventListener(HitEvent, [this] { Attack(); });
        _listenedTo = animator;
    }
}

void ZanMonsterAnimator::OnDestroy() { _hitEvent.Disconnect(); }

bool ZanMonsterAnimator::CanAnimate() const {
    engine::Animator* animator = _animator.Get();
    // An animator assigned after OnCreate has no Hit listener, so it counts as unable to animate;
    // a trigger set on it would leave the callback waiting.
    return animator && animator->IsActiveAndEnabled() && animator->Controller() && _listenedTo == animator;
}

void ZanMonsterAnimator::NormalAttack(float animationSpeed, std::function<void()> callback) {
    // Replaces a callback that is still waiting, which then never runs. Stored before the check
    // because Attack takes it from here.
    _nextCallback = std::move(callback);
    if (!CanAnimate()) {
        Attack();
        return;
    }
    _animator->SetFloat(NormalAttackSpeedParameter, animationSpeed);
    _animator->SetTrigger(AttackTrigger);
}

void ZanMonsterAnimator::SpecialAttack(float animationSpeed, std::function<void()> callback) {
    _nextCallback = std::move(callback);
    if (!CanAnimate()) {
        Attack();
        return;
    }
    if (_hasSpecial) {
        _animator->SetFloat(SpecialAttackSpeedParameter, animationSpeed);
        _animator->SetTrigger(SpecialTrigger);
    } else {
        // The trigger starts the normal attack, so the speed has to go to that attack's parameter.
        _animator->SetFloat(NormalAttackSpeedParameter, animationSpeed);
        _animator->SetTrigger(AttackTrigger);
    }
}

void ZanMonsterAnimator::Defend(bool defending, float) {
    if (_hasDefend && _animator) _animator->SetBool(DefenseParameter, defending);
}

void ZanMonsterAnimator::Attack() {
    // Further Hit events of the same attack end here, so it lands once.
    if (!_nextCallback) return;
    // Cleared first: the callback may start the next attack.
    auto callback = std::exchange(_nextCallback, nullptr);
    callback();
}

void ZanMonsterAnimator::TakeHit() {
    // A punch still running is finished first, so punches never pile up on
    // a scale that is mid-swing.
    _punch.Kill(true);
    _punch = engine::Tween::PunchScale(GetTransform(), engine::Vec3::One() * _hitPunch, _hitPunchDuration,
                                       _hitPunchVibrato, _hitPunchElasticity);
    // The flinch never cuts an attack short: its hit has to land.
    if (!_nextCallback && _animator && _animator->Controller() && _animator->HasParameter(HitTrigger))
        _animator->SetTrigger(HitTrigger);
}
