/*
 * Runs an enemy monster on a timer: OnFrame calls Tick once game time passes _nextTick, and Tick
 * attacks when it can or holds a defence for the tutorial. During the early tutorial steps _active
 * stays false until the state reaches WaitForEnemy. Two listeners on the monster advance the
 * tutorial, each disconnecting once it has done so.
 */
#include "game/combat/ZanAIEnemy.h"

#include "game/combat/CombatTypes.h"
#include "game/combat/FightTutorial.h"
#include "game/combat/ZanMonster.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void ZanAIEnemy::OnFirstFrame() {
    if (!_monster) _monster = GetComponent<ZanMonster>();
    if (!FightTutorial::Running() || FightTutorial::Connected()->State() > FtueState::WaitForSpecial) return;
    _active = false;
    // SubscribeState calls the observer before it returns, when _ftueListener does not yet hold
    // the new handle and disposing it there would miss the subscription. The flag remembers that
    // the state was already far enough, and the handle is dropped just after.
    auto dropNow = std::make_shared<bool>(false);
    engine::Ref<ZanAIEnemy> self(this);
    _ftueListener = FightTutorial::Connected()->SubscribeState([self, dropNow](FtueState state) {
        if (!self) return;
        self->FTUEStateChanged(state);
        if (state >= FtueState::WaitForEnemy) *dropNow = true;
    });
    if (*dropNow) _ftueListener.Dispose();
    if (!_monster) return;
    _attackedListener = _monster->PerformedAttack().Add([this](ZanMonster&, ZanMonsterAttack&) { FTUEMonsterAttacked(); });
    _hitListener = _monster->DamageTaken().Add([this](ZanMonster&) { FTUEHitTaken(); });
}

void ZanAIEnemy::OnFrame() {
    if (!_monster) return;
    const double now = engine::Time::GameTime();
    if (_monster->Activated() && _active && _nextTick < now) Tick(now);
}

void ZanAIEnemy::Tick(double t) {
    _nextTick = t + _tickInterval;
    ZanMonster* monster = _monster.Get();
    if (!monster) return;

    if (FightTutorial::Running()) {
        const FtueState state = FightTutorial::Connected()->State();
        ZanMonster* target = monster->CurrentTarget();
        // Keeps the enemy alive through the defence lesson: with a target damage of 10 it defends
        // at 20 HP or less and still attacks at 21.
        if ((state == FtueState::WaitForDefend || state == FtueState::PreSpecial) && target &&
            monster->CurrentHP <= 2 * target->NormalAttack().Damage) {
            monster->Defend(true);
            return;
        }
    }
    if (!monster->AttackingAny() && monster->HasTarget() && monster->AnyAttacksAvailable())
        monster->AttackAnyCurrentTarget();
    // Also lowers a defence that an earlier tutorial tick raised.
    monster->Defend(false);
}

void ZanAIEnemy::FTUEStateChanged(FtueState state) {
    _active = state >= FtueState::WaitForEnemy;
    if (_active) _ftueListener.Dispose();
}

void ZanAIEnemy::FTUEMonsterAttacked() {
    if (!FightTutorial::RunningIn(FtueState::WaitForEnemy)) return;
    _attackedListener.Disconnect();
    FightTutorial::Connected()->Progress();
}

void ZanAIEnemy::FTUEHitTaken() {
    if (!FightTutorial::RunningIn(FtueState::PlayerAttacked)) return;
    _hitListener.Disconnect();
    // Set before Progress(), which can activate this AI, so its next tick comes more than two
    // seconds after the hit.
    _nextTick = engine::Time::GameTime() + 2.0;
    FightTutorial::Connected()->Progress();
}

void RegisterZanAIEnemyTypes() {
    engine::RegisterComponent<ZanAIEnemy>("ZanAIEnemy")
        .Field("_monster", &ZanAIEnemy::_monster)
        .Field("_tickInterval", &ZanAIEnemy::_tickInterval);
}
