#pragma once
// ZanMonsterAnimator: drives a monster's Animator for combat and lands its
// attacks. A component next to the Animator, below the monster's root (the
// monster finds it among its children through IMonsterAnimator).
//
// Parameters of the animation assets, by exact name:
//   "NormalAttackSpeed" (float), "Attack" (trigger)   the normal attack, and
//                                                     a special without its own animation
//   "SpecialAttackSpeed" (float), "Special" (trigger) the special attack
//   "Defense" (bool)                                  blocking, when the set has a defence pose
//   "TakeHit" (trigger, optional)                     the flinch of a hit taken while no attack is pending
// The attack states carry an animation event named "Hit" at the moment of
// impact: that is where the pending attack takes effect, once.
//
// The hit punch scales this object, so animation tracks must animate the
// parts below it, not this object itself.
#include <functional>

#include "game/combat/IMonsterAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Animator;
}

class ZanMonsterAnimator : public engine::Component, public IMonsterAnimator {
public:
    static constexpr const char* NormalAttackSpeedParameter = "NormalAttackSpeed";
    static constexpr const char* SpecialAttackSpeedParameter = "SpecialAttackSpeed";
    static constexpr const char* AttackTrigger = "Attack";
    static constexpr const char* SpecialTrigger = "Special";
    static constexpr const char* DefenseParameter = "Defense";
    static constexpr const char* HitTrigger = "TakeHit";
    static constexpr const char* HitEvent = "Hit";  // calls Attack()

    // IMonsterAnimator
    void NormalAttack(float animationSpeed, std::function<void()> callback) override;
    void SpecialAttack(float animationSpeed, std::function<void()> callback) override;
    bool HasSpecial() const override { return _hasSpecial; }
    void Defend(bool defending, float animationSpeed) override;
    void TakeHit() override;

    bool HasDefend() const { return _hasDefend; }
    // The animation event at the moment of impact: runs the pending
    // callback, if any, and clears it.
    void Attack();
    bool HasPendingAttack() const { return static_cast<bool>(_nextCallback); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Authored settings.
    engine::Ref<engine::Animator> _animator;  // filled from the same object when left empty
    bool _hasSpecial = true;
    bool _hasDefend = true;
    // The flinch of TakeHit: a scale punch.
    float _hitPunch = 0.1f;  // added scale on each axis
    float _hitPunchDuration = 0.1f;
    int _hitPunchVibrato = 20;
    float _hitPunchElasticity = 1;  // 0..1

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The animator plays nothing while it is off (or missing); the pending
    // attack then lands at once, as it would for a monster without animation.
    bool CanAnimate() const;

    std::function<void()> _nextCallback;
    engine::ScopedConnection _hitEvent;
    engine::Ref<engine::Animator> _listenedTo;
    engine::TweenHandle _punch;
};
