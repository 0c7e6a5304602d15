/*
 * Runs a duel from set-up to result. SetupFightScene places the enemy and prices the reward,
 * StartSummoning hands out a token whose completion places the player's monster, and StartFight
 * pairs the two and opens the fight after a delay. The first death goes through FightOver, which
 * closes the fight at once and announces the end after a second delay. The arena, the fight entry
 * and the two monster references carry the state between these steps, so set-up has to come before
 * the summon, and both monsters before the start.
 */
#include "game/combat/ZanFight.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/combat/CombatHooks.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/FightScene.h"
#include "game/combat/FightGuide.h"
#include "game/combat/ZanAIEnemy.h"
#include "game/combat/ZanMonster.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

using engine::Log;

namespace {

// Built on first use and shared by all fights, so a listener can connect before any fight exists.
engine::Signal<ZanFight&>& StartedSignal() {
    static engine::Signal<ZanFight&> s;
    return s;
}
engine::Signal<ZanFight&>& EndedSignal() {
    static engine::Signal<ZanFight&> s;
    return s;
}
engine::Signal<const std::shared_ptr<ZanFight::SummonToken>&>& SummonSignal() {
    static engine::Signal<const std::shared_ptr<ZanFight::SummonToken>&> s;
    return s;
}
ZanFight::LevelSource& LevelSourceSlot() {
    static ZanFight::LevelSource source;
    return source;
}

// Instantiates `t` under `parent` and answers its monster; an object without
// one is removed again.
ZanMonster* Place(const engine::TemplateRef& t, engine::SceneObject& parent, const char* role) {
    engine::SceneObject& object = t->Instantiate(&parent);
    if (auto* monster = object.GetComponent<ZanMonster>()) return monster;
    Log::Error(std::string("Fight: the ") + role + " template " + t.Path() + " has no ZanMonster", &parent);
    engine::Destroy(&object);
    return nullptr;
}

// An arena without the anchor still gets its monster, parented to the arena's own object.
engine::SceneObject& AnchorOr(const engine::Ref<engine::SceneObject>& anchor, FightScene& scene) {
    return anchor ? *anchor : scene.Object();
}

}  // namespace

ZanFight::FightEvent& ZanFight::FightStarted() { return StartedSignal(); }
ZanFight::FightEvent& ZanFight::FightEnded() { return EndedSignal(); }
engine::Event<const std::shared_ptr<ZanFight::SummonToken>&>& ZanFight::SummonRequested() { return SummonSignal(); }

void ZanFight::SetLastCompletedLevelSource(LevelSource source) { LevelSourceSlot() = std::move(source); }

int ZanFight::LastCompletedLevel() {
    // A connected source wins over the saved value.
    if (LevelSourceSlot()) return LevelSourceSlot()();
    // The same file, and the same default, the level flow reads.
    static SavedValue<int> lastCompleted(SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault);
    return lastCompleted.Value();
}

// Prices a win from the enemy's strength, rounded to a whole coin. For example, 100 HP, damage 10
// and attack speed 1.5 give 1500 / 7 = 214.29, so 214 coins.
int ZanFight::CoinsFor(float maxHP, float damage, float attackSpeed) {
    // Single precision in exactly this order; the default rounding mode
    // (to nearest, ties to even) does the rounding.
    const float strength = damage * attackSpeed;
    const float product = maxHP * strength;
    const float coins = product / 7.0f;
    // NaN compares false with both limits below, and casting it to int is undefined, so it has to
    // be caught first.
    if (std::isnan(coins)) return 0;
    const float rounded = std::nearbyint(coins);
    // The largest int has no exact float and becomes 2147483648, one too many for an int; hence >=
    // rather than >.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// --------------------------------------------------------------- set-up

void ZanFight::SetupFightScene(FightScene* scene, const std::shared_ptr<FightSpecs>& specs, bool replay) {
    if (!scene || !specs) {
        Log::Error("Fight set-up needs an arena and a fight entry", &Object());
        return;
    }
    // Asking again for the same arena and entry keeps the enemy already standing there; a replay
    // skips this check and places a new one.
    if (!replay && _replayValues.first.Get() == scene && _replayValues.second == specs) {
        Log::Info("Fight already setup: " + scene->Object().Name() + ", " +
                      (specs->EnemyTemplate ? specs->EnemyTemplate->Name() : std::string()),
                  &Object());
        return;
    }
    _replayValues = {scene, specs};
    FightScene* previous = _scene.Get();
    _scene = scene;
    _specs = specs;
    // A start still pending from an earlier duel must not start this one.
    _startTimer.Cancel();

    // On a replay both are the same arena, so the exit has to come first: the other way round
    // would switch off the summon camera just turned on.
    if (previous) previous->ExitScene();
    scene->EnterScene();
    if (_enemy) engine::Destroy(&_enemy->Object());
    _enemy.Reset();

    if (!specs->EnemyTemplate) {
        Log::Error("Fight entry has no enemy template", &Object());
    } else if (ZanMonster* enemy = Place(specs->EnemyTemplate, AnchorOr(scene->MainEnemyPosition, *scene), "enemy")) {
        _enemy = enemy;
        if (!enemy->GetComponent<ZanAIEnemy>()) enemy->Object().AddComponent<ZanAIEnemy>();
        // The enemy gets the level after the last completed one. This comes before the coins, so
        // that they are computed from the monster as it will fight.
        enemy->SetAsMonster(engine::SaturatingAdd(LastCompletedLevel(), 1));
        specs->Reward.Coins = CoinsFor(enemy->MaxHP(), enemy->NormalAttack().Damage, enemy->NormalAttack().AttackSpeed);
    }

    scene->Preview();
    if (_enemy) _enemy->Summon();
    // The player's monster of an earlier duel goes too; until a summon completes, StartFight
    // refuses to run.
    if (_player) engine::Destroy(&_player->Object());
    _player.Reset();
}

void ZanFight::StartSummoning() {
    summonToken = std::make_shared<SummonToken>();
    // The token is shared with whoever handles the request and can outlive this fight, so the life
    // token is checked before the fight is touched.
    summonToken->SummonComplete().Add([this, life = LifeTokenOf()](const engine::TemplateRef& t) {
        if (life->alive) OnSummonComplete(t);
    });
    // A handler may start another summon, which replaces the member; the local copy keeps this
    // request's token alive and unchanged during delivery.
    std::shared_ptr<SummonToken> token = summonToken;
    SummonSignal()(token);
}

void ZanFight::SetupAndStartFight(FightScene* scene, const std::shared_ptr<FightSpecs>& specs) {
    SetupFightScene(scene, specs, false);
    StartSummoning();
}

void ZanFight::OnSummonComplete(const engine::TemplateRef& monsterTemplate) {
    if (!monsterTemplate) {
        Log::Error("Summon completed without a monster template", &Object());
        return;
    }
    if (!_scene) {
        Log::Error("Summon completed without an arena", &Object());
        return;
    }
    // Disposed after the checks above, so a completion without a template or an arena leaves the
    // token as it was.
    if (summonToken) summonToken->Dispose();
    ZanMonster* player = Place(monsterTemplate, AnchorOr(_scene->PlayerPosition, *_scene), "player");
    if (!player) return;
    _player = player;
    // The side is set before the summon because a monster's hooks carry the role it has when they
    // are raised.
    player->SetAsPlayer();
    player->Summon();
    StartFight();
    CombatHooks::Haptic(FightHaptic::Summon);
}

// ---------------------------------------------------------------- duel

void ZanFight::StartFight() {
    ZanMonster* player = _player.Get();
    ZanMonster* enemy = _enemy.Get();
    if (!player || !enemy) {
        Log::Error("Fight cannot start without both monsters", &Object());
        return;
    }
    // Targets come before activation, so an enemy that begins to decide already has someone to
    // attack. Activation doesn't wait for the start delay, which is why a death can come before
    // the fight is active.
    player->Target(enemy);
    enemy->Target(player);
    player->Activate();
    enemy->Activate();
    _over = false;
    _playerDied = player->Died().Add([this](ZanMonster&) { OnPlayerDied(); });
    _enemyDied = enemy->Died().Add([this](ZanMonster&) { OnEnemyMonsterDied(); });

    _startTimer.Cancel();
    _startTimer = engine::Engine::Current().After(
        StartDelay,
        [this] {
            // The order matters to listeners: the guide and the arena's hooks run while _active is
            // still false, FightStarted listeners run once it is true.
            FightGuide::Current().Report(FightGuide::Moment::FightStarting);
            if (_scene) _scene->EnterFight();
            _active = true;
            StartedSignal()(*this);
        },
        engine::ClockKind::Game, this);
}

void ZanFight::PlayerAttack() {
    FightGuide& guide = FightGuide::Current();
    // A refused tap ends here, with no haptic cue and no report.
    if (!guide.MayAct(FightGuide::Control::Attack)) return;
    CombatHooks::Haptic(FightHaptic::LightImpact);
    // The tap counts for the guide even when the attack cannot start.
    guide.Report(FightGuide::Moment::AttackTapped);
    if (ZanMonster* player = _player.Get()) player->AttackTarget(player->CurrentTarget());
}

void ZanFight::PlayerDefend(bool on) {
    FightGuide& guide = FightGuide::Current();
    if (!guide.MayAct(FightGuide::Control::Defend)) return;
    CombatHooks::Haptic(FightHaptic::LightImpact);
    guide.Report(FightGuide::Moment::DefendTapped);
    if (ZanMonster* player = _player.Get()) player->Defend(on);
}

void ZanFight::PlayerAttackSpecial() {
    // Nothing is reported from here: the guide's moment for specials is the start of the attack,
    // not the tap.
    if (!FightGuide::Current().MayAct(FightGuide::Control::Special)) return;
    CombatHooks::Haptic(FightHaptic::PlayerSpecial);
    if (ZanMonster* player = _player.Get()) player->AttackSpecialTarget(player->CurrentTarget());
}

void ZanFight::OnPlayerDied() {
    _playerDied.Disconnect();
    FightOver(false);
}

void ZanFight::OnEnemyMonsterDied() {
    // The enemy's death has its cue whenever it comes, also after the player
    // fell first in the same exchange; only the first death decides the fight.
    CombatHooks::Haptic(FightHaptic::EnemyDied);
    _enemyDied.Disconnect();
    FightOver(true);
}

void ZanFight::FightOver(bool success) {
    // Only the first death decides: an attack landing after its attacker's
    // death must not turn a won fight into a lost one.
    if (_over) return;
    _over = true;
    // The enemy's listener stays connected, so an enemy that falls after the player still gives
    // its cue; the check above then ends that second call.
    _playerDied.Disconnect();
    // A death before the fight became active: it must not become active now.
    _startTimer.Cancel();

    _active = false;
    _success = success;
    if (ZanMonster* player = _player.Get()) player->Deactivate();
    if (ZanMonster* enemy = _enemy.Get()) enemy->Deactivate();
    FightGuide::Current().Report(FightGuide::Moment::FightDecided);
    engine::Engine::Current().After(
        PostBattleDelay,
        [this] {
            // The arena's exit hooks run before FightEnded is raised, so its listeners come after
            // them.
            if (_scene) _scene->ExitFight();
            EndedSignal()(*this);
        },
        engine::ClockKind::Game, this);
}

// -------------------------------------------------------------- queries

std::pair<ZanMonster*, ZanMonster*> ZanFight::Fighters() const { return {_player.Get(), _enemy.Get()}; }

// More than a getter: the first call marks the entry's reward as claimed and raises RewardClaimed,
// later calls return the same reward. Throws when no fight has been set up.
Reward& ZanFight::CurrentReward() {
    if (!_specs) throw std::logic_error("No fight has been set up");
    return Reward::Claim(_specs->Reward, -1);
}

void RegisterZanFightTypes() {
    engine::RegisterRecord<Reward>("Reward").Field("Coins", &Reward::Coins);
    engine::RegisterRecord<ZanFight::FightSpecs>("ZanFight.FightSpecs")
        .Field("EnemyTemplate", &ZanFight::FightSpecs::EnemyTemplate)
        .Field("Reward", &ZanFight::FightSpecs::Reward);
    // Registered without fields: the arena and the fight entry arrive through SetupFightScene
    // instead.
    engine::RegisterComponent<ZanFight>("ZanFight");
}
