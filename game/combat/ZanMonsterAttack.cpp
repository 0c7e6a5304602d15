/*
 * Keeps the cool-down of one attack record as a moment on the game clock. Using the attack moves
 * that moment ahead, the reductions pull it back, and the queries compare it with the clock when
 * asked, so nothing has to tick.
 */
#include "game/combat/ZanMonsterAttack.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace {
double Now() { return engine::Time::GameTime(); }
}  // namespace

bool ZanMonsterAttack::IsAvailable() const { return _nextAttack < Now(); }

double ZanMonsterAttack::CooldownLeft() const { return _nextAttack - Now(); }

float ZanMonsterAttack::CooldownProgress() const {
    if (Cooldown <= 0) return 0;
    return std::clamp(static_cast<float>((_nextAttack - Now()) / Cooldown), 0.0f, 1.0f);
}

void ZanMonsterAttack::Perform(engine::SceneObject* performer) {
    // Comes before the callbacks, so they already see the new times.
    TriggerCooldown();
    if (OnPerformed) OnPerformed();
    if (!OnPerformedActions.Empty()) {
        engine::HookCall call;
        call.owner = performer;
        OnPerformedActions.Run(call);
    }
}

void ZanMonsterAttack::TriggerCooldown() {
    const double now = Now();
    _lastAttack = now;
    _nextAttack = now + Cooldown;
}

void ZanMonsterAttack::ReduceCooldown(float amount) {
    const double a = std::clamp(amount, 0.0f, 1.0f);
    const double now = Now();
    // With Cooldown 4, amount 0.25 and 3 s left, the wait becomes 2 s.
    _nextAttack = now + ((_nextAttack - now) - a * Cooldown);
}

void ZanMonsterAttack::MakeAvailable() { _nextAttack = Now(); }

void ZanMonsterAttack::HideSpecialCam() {
    if (!_specialAttackCam) return;
    CombatHooks::HideSpecialCamera(_specialAttackCam);
    _specialAttackCam.reset();
}
