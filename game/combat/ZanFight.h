#pragma once
// ZanFight: runs one duel at a time and is reused for every fight.
//
// Phases: set up (enemy placed in the arena and previewed, reward set) ->
// summoning (a SummonToken is outstanding) -> starting (both monsters placed
// and activated; StartDelay timer) -> active (FightStarted) -> ending (first
// death; PostBattleDelay timer) -> ended (FightEnded). Both delays run on the
// game clock, so they stand still while the game is paused.
//
// Class-level events are raised by the fight only, synchronously, to
// listeners in the order they connected.
#include <functional>
#include <memory>
#include <utility>

#include "game/combat/Reward.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZanMonster;
class FightScene;

class ZanFight : public engine::Component {
public:
    static constexpr double StartDelay = 1.5;       // monsters in place -> fight active
    static constexpr double PostBattleDelay = 1.5;  // first death -> FightEnded

    // An authored fight entry; a level holds an ordered list of them.
    struct FightSpecs {
        engine::TemplateRef EnemyTemplate;
        ::Reward Reward;
    };

    // One summon request. The summoning UI keeps the latest token and calls
    // Complete with the chosen monster template.
    class SummonToken {
    public:
        engine::Event<const engine::TemplateRef&>& SummonComplete() { return _summonComplete; }
        void Complete(const engine::TemplateRef& summonedMonster) {
            _delivering = true;
            _summonComplete(summonedMonster);
            _delivering = false;
            if (_disposeAfterDelivery) Dispose();
        }
        // Drops every listener: later Complete calls reach nobody. Called by
        // a listener during a delivery, it waits for that delivery to reach
        // every listener (the fight disposes the token from its own listener,
        // which comes first, and the summoning hands listen too).
        void Dispose() {
            _disposeAfterDelivery = _delivering;
            if (!_delivering) _summonComplete.RemoveAll();
        }

    private:
        engine::Signal<const engine::TemplateRef&> _summonComplete;
        bool _delivering = false;
        bool _disposeAfterDelivery = false;
    };

    using FightEvent = engine::Event<ZanFight&>;
    static FightEvent& FightStarted();  // the fight became active
    static FightEvent& FightEnded();    // PostBattleDelay after the first death
    static engine::Event<const std::shared_ptr<SummonToken>&>& SummonRequested();

    // Places the enemy of `specs` in `scene` at the enemy level and sets the
    // reward. The same arena and entry as the last full set-up is skipped
    // (with a log line) unless `replay`.
    void SetupFightScene(FightScene* scene, const std::shared_ptr<FightSpecs>& specs, bool replay = false);
    // A new token; raises SummonRequested.
    void StartSummoning();
    void SetupAndStartFight(FightScene* scene, const std::shared_ptr<FightSpecs>& specs);

    // The player's buttons. They do not look at Active: the HUD offers them
    // only while a fight runs. A tap the fight's guide holds back
    // (FightGuide::MayAct) does nothing at all.
    void PlayerAttack();
    void PlayerDefend(bool on);
    void PlayerAttackSpecial();

    // (player monster, enemy); either may be null.
    std::pair<ZanMonster*, ZanMonster*> Fighters() const;
    bool Success() const { return _success; }
    bool Active() const { return _active; }
    FightScene* Scene() const { return _scene.Get(); }
    const std::shared_ptr<FightSpecs>& Specs() const { return _specs; }
    const std::shared_ptr<SummonToken>& CurrentSummonToken() const { return summonToken; }
    // Claims the current entry's reward and returns it. Throws
    // std::logic_error "No fight has been set up" before the first set-up.
    Reward& CurrentReward();

    // Coins for beating an enemy: nearest integer (an exact half to the even
    // neighbour) of maxHP x (damage x attackSpeed) / 7 in single precision.
    static int CoinsFor(float maxHP, float damage, float attackSpeed);

    // The index of the last level with a won fight; the enemy plays the NPC
    // row after it. Reads the saved "currentLevel" (default -1) unless the
    // level flow connects its own source.
    using LevelSource = std::function<int()>;
    static void SetLastCompletedLevelSource(LevelSource source);
    static int LastCompletedLevel();

private:
    void OnSummonComplete(const engine::TemplateRef& monsterTemplate);
    void StartFight();
    void OnPlayerDied();
    void OnEnemyMonsterDied();
    void FightOver(bool success);

    engine::Ref<ZanMonster> _player;
    engine::Ref<ZanMonster> _enemy;
    engine::Ref<FightScene> _scene;
    std::shared_ptr<FightSpecs> _specs;
    bool _active = false;
    bool _success = false;
    std::shared_ptr<SummonToken> summonToken;
    std::pair<engine::Ref<FightScene>, std::shared_ptr<FightSpecs>> _replayValues;

    bool _over = true;  // the current duel has had its death (later deaths are ignored)
    engine::ScopedConnection _playerDied, _enemyDied;
    engine::TimerHandle _startTimer;
};
