#pragma once
// What a monster asks of its effects (a component on the same object that
// implements this). Optional: without one, nothing is shown.
class IMonsterEffects {
public:
    virtual ~IMonsterEffects() = default;
    virtual void OnSummoned() = 0;
    // Appearing where it stands (on a roster's stage), not summoned into a
    // fight; the summon's look unless the effects have a lighter one.
    virtual void OnShown() { OnSummoned(); }
    virtual void OnDesummoned() = 0;
    virtual void OnDefeated() = 0;
    virtual void OnHit(float damage) = 0;     // a hit that left the monster alive
    virtual void OnStrike(float damage) = 0;  // after every attempt to land an attack
};
