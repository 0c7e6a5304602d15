#pragma once
// What a monster asks of its animation (a component among its children that
// implements this). Optional: a monster without one lands its hits at once.
#include <functional>

class IMonsterAnimator {
public:
    virtual ~IMonsterAnimator() = default;
    // Plays the attack and calls `hit` once at the hit moment. The animator
    // holds one pending callback: a newer attack animation replaces it.
    virtual void NormalAttack(float animationSpeed, std::function<void()> hit) = 0;
    virtual void SpecialAttack(float animationSpeed, std::function<void()> hit) = 0;
    // Whether a special animation exists (decides the special-attack camera).
    virtual bool HasSpecial() const = 0;
    virtual void Defend(bool defending, float animationSpeed) = 0;
    // A hit that left the monster alive.
    virtual void TakeHit() = 0;
};
