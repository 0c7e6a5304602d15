/*
 * Makes an enemy monster act from the frame loop: OnFrame checks whether a decision is due and
 * allowed, and Tick picks between guarding and attacking. The guide's answers steer both, and a
 * hurt can move _nextTick, the time they share.
 */
#include "game/combat/ZanAIEnemy.h"

#include "game/combat/CombatTypes.h"
#include "game/combat/FightGuide.h"
#include "game/combat/ZanMonster.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void ZanAIEnemy::OnFirstFrame() {
    if (!_monster) _monster = GetComponent<ZanMonster>();
    // Listeners serve a leading guide alone; in a free fight there is nobody to report to and no
    // hold to apply.
    if (!_monster || !FightGuide::Current().Leads()) return;
    _attackedListener = _monster->PerformedAttack().Add(
        [](ZanMonster&, ZanMonsterAttack&) { FightGuide::Current().Report(FightGuide::Moment::EnemyAttackStarted); });
    _hurtListener = _monster->DamageTaken().Add([this](ZanMonster&) { OnHurt(); });
}

bool ZanAIEnemy::IsActive() const { return FightGuide::Current().Now().enemyMayAct; }

void ZanAIEnemy::OnFrame() {
    if (!_monster) return;
    const double now = engine::Time::GameTime();
    if (_monster->Activated() && _nextTick < now && IsActive()) Tick(now);
}

void ZanAIEnemy::Tick(double t) {
    // Set before the choice, so a decision that ends in no attack still uses up its interval.
    _nextTick = t + _tickInterval;
    ZanMonster* monster = _monster.Get();
    if (!monster) return;

    ZanMonster* target = monster->CurrentTarget();
    // If the target's normal attack deals 10, the enemy guards from 20 HP down, and returns before
    // it could attack.
    if (target && FightGuide::Current().Now().enemyGuardsNearDefeat &&
        monster->CurrentHP() <= 2 * target->NormalAttack().Damage) {
        monster->Defend(true);
        return;
    }
    if (!monster->AttackingAny() && monster->HasTarget() && monster->AnyAttacksAvailable())
        monster->AttackAnyCurrentTarget();
    monster->Defend(false);
}

void ZanAIEnemy::OnHurt() {
    FightGuide& guide = FightGuide::Current();
    // The hold counts from the hurt and replaces the pending time: hurt at 10 with a hold of 2,
    // the next decision comes after 12.
    if (const double hold = guide.Now().enemyHoldWhenHurt; hold > 0) _nextTick = engine::Time::GameTime() + hold;
    guide.Report(FightGuide::Moment::EnemyHurt);
}

void RegisterZanAIEnemyTypes() {
    engine::RegisterComponent<ZanAIEnemy>("ZanAIEnemy")
        .Field("_monster", &ZanAIEnemy::_monster)
        .Field("_tickInterval", &ZanAIEnemy::_tickInterval);
}
