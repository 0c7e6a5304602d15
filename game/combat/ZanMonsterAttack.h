#pragma once
// ZanMonsterAttack (ZanMonster::Attack): one attack record with its cool-down
// state. Records belong to the rows of a level table and are shared by every
// monster that uses that row: applying a level points a monster at the row's
// records, it never copies them.
//
// Times are seconds of the game clock (scaled game time; it stands still
// while the time scale is 0). An attack is available strictly after its
// _nextAttack: at the very moment it equals the clock it is still cooling down.
#include <functional>

#include "game/combat/CombatHooks.h"
#include "platform/content/AuthoredHook.h"

class ZanMonsterAttack {
public:
    bool IsSpecial = false;                 // set on every record used as a special attack
    float Damage = 20;                      // one hit, before blocking
    float Cooldown = 1;                     // seconds between two uses
    float CooldownReductionPerAttack = 0;   // special records: share of Cooldown removed per landed normal attack (0..1)
    float AttackSpeed = 1;                  // animation speed; also enters the coin reward
    std::function<void()> OnPerformed;      // called each time the attack is performed
    // What the level table binds to the same moment ("OnPerformed" in a
    // record, AuthoredHook.h), run after OnPerformed with the performing
    // monster's object as owner. The record is shared by every monster of its
    // table row, so its actions name no objects (an effect shows at the owner).
    engine::AuthoredHook OnPerformedActions;
    static engine::HookSite Site() { return {false, false, {}}; }

    bool IsAvailable() const;
    double CooldownLeft() const;            // negative once available
    // Remaining share of the cool-down: 1 just after use, 0 when ready.
    float CooldownProgress() const;

    // Starts the cool-down now and calls OnPerformed, then the authored
    // actions (owned by `performer`, when given).
    void Perform(engine::SceneObject* performer = nullptr);
    // Starts the cool-down now, without OnPerformed.
    void TriggerCooldown();
    // The remaining wait shrinks by clamp01(amount) x Cooldown.
    void ReduceCooldown(float amount);
    // Available from the next moment the clock advances.
    void MakeAvailable();

    void HideSpecialCam();
    void SetCamToken(SpecialCamToken token) { _specialAttackCam = std::move(token); }
    bool HasCamToken() const { return _specialAttackCam != nullptr; }

    double LastAttack() const { return _lastAttack; }
    double NextAttack() const { return _nextAttack; }

private:
    // Kept in double: the clock is double, and a float copy of "now" could
    // land before it and make a just-used attack look available.
    double _lastAttack = -1;
    double _nextAttack = -1;
    SpecialCamToken _specialAttackCam;
};
