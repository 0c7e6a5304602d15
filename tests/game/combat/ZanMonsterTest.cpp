/*
 * Plays short duels between ZanMonster objects on a stepped clock and checks hit points,
 * cool-downs, events, log lines and saved levels. A monster takes its role and level first, then a
 * target, and is activated last; its attacks become available once their cool-downs have run. An
 * attack lands at once without an animator, and otherwise when the fake animator reports the hit.
 * Fakes for effects, animator and guide record what they are told, so tests compare whole call
 * lists. Attack records belong to the level tables, so monsters on the same row share cool-down
 * state.
 */
#include "game/combat/ZanMonster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/CombatHooks.h"
#include "game/combat/PlayerProgress.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/PlayerDataProgress.h"
#include "game/flow/ZanPlayerData.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/TestEngine.h"

using namespace combat_test;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The tables are built anew for every test, so a test may change an attack record or its cool-down
// without touching the next one.
class ZanMonsterTest : public zan::testing::EngineTest {
protected:
    ZanMonsterTest() {
        // Player kind: normal 20 dmg / 1 s, special 40 dmg / 8 s with 0.25 reduction.
        playerTable = MakeTable({100, 150});
        // Five rows, so a level above 4 can be shown to fall back to the last row. Row 0 gives the
        // duel's enemy its 50 hit points.
        enemyTable = MakeTable({50, 60, 70, 80, 90}, {10, 1, 0, 1});
    }

    // Both monsters set up, targeting each other and activated; then the
    // clock runs past the initial cool-downs when `ready`.
    void StartDuel(bool ready = true) {
        // The second argument is the table for the enemy role and the third the one for the player
        // role. Ember therefore fights with 100 hit points here, not 10.
        player = &MakeMonster("Ember", MakeTable({10}), playerTable);
        enemy = &MakeMonster("Grub", enemyTable);
        // The role must be set before Activate: a monster activated without one logs an error and
        // fights with its authored stats.
        player->SetAsPlayer();
        enemy->SetAsMonster(0);
        player->Target(enemy);
        enemy->Target(player);
        player->Activate();
        enemy->Activate();
        // Frames run at 60 to the second, so this is 9 s and both of the player's attacks are
        // ready afterwards.
        if (ready) Frames(9 * 60);  // past the special's 8 s too
    }

    // Lets combat read and save owned levels through ZanPlayerData. Without a connection the
    // player level reads as not recorded and upgrades are not saved.
    zan::testing::PlayerProgressConnection progress;
    std::shared_ptr<ZanMonsterLevel> playerTable, enemyTable;
    // Both stay null until StartDuel runs, so a test that skips it must make its own monsters.
    ZanMonster* player = nullptr;
    ZanMonster* enemy = nullptr;
};

TEST_F(ZanMonsterTest, AttacksWaitTheirFullCooldownAfterActivate) {
    StartDuel(false);
    // 59 frames end just short of the 1 s cool-down. The two frames added later make 61, just past
    // it, so the normal attack then takes 50 down to 30.
    Frames(59);
    player->AttackCurrentTarget();
    player->AttackSpecialCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 50) << "nothing lands within the first second";
    Frames(2);
    player->AttackCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 30);
    player->AttackSpecialCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 30) << "the special attack waits its 8 s";
}

TEST_F(ZanMonsterTest, WithoutAnimatorAHitLandsAtOnceAndStartsTheCooldown) {
    StartDuel();
    std::vector<std::string> order;
    // The connections are declared after the list they write to, so they are dropped before it is
    // destroyed.
    engine::ScopedConnection a = enemy->HitTaken().Add([&](ZanMonster&, ZanMonsterAttack& at) {
        order.push_back("hit:" + std::to_string(static_cast<int>(at.Damage)));
    });
    engine::ScopedConnection b = enemy->DamageTaken().Add([&](ZanMonster& m) {
        order.push_back("damage:" + std::to_string(static_cast<int>(m.CurrentHP())));
    });
    engine::ScopedConnection c = enemy->HealthChanged().Add([&](ZanMonster&) { order.push_back("health"); });
    engine::ScopedConnection d = player->PerformedAttack().Add([&](ZanMonster&, ZanMonsterAttack&) { order.push_back("performed"); });
    player->AttackCurrentTarget();
    // The damage entry reads 30, so the hit points are already lowered when DamageTaken is raised.
    // The attacker's own event comes last, after everything the target reports.
    EXPECT_EQ(order, (std::vector<std::string>{"hit:20", "damage:30", "health", "performed"}));
    EXPECT_FALSE(player->AttackingAny());
    EXPECT_FALSE(player->NormalAttack().IsAvailable());
    // The cool-down has just started, so this second attack does nothing and the enemy stays at
    // 30.
    player->AttackCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 30);
}

TEST_F(ZanMonsterTest, AnimatedAttackLandsAtTheHitMoment) {
    StartDuel();
    // The animator sits on a child object and is added after activation, and the attack still
    // finds it. From then on damage waits for the animator's hit.
    auto& anim = engine::SceneObject::Create("Model", &player->Object()).AddComponent<FakeAnimator>();
    player->AttackCurrentTarget();
    player->AttackCurrentTarget();  // a second tap during the animation
    // One entry for two taps: a normal attack that is still waiting for its hit is not started
    // again.
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"normal:1.000000"}));
    EXPECT_TRUE(player->Attacking());
    EXPECT_TRUE(player->NormalAttack().IsAvailable()) << "the cool-down starts at the hit";
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 50);
    anim.Hit();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 30);
    EXPECT_FALSE(player->Attacking());
    EXPECT_FALSE(player->NormalAttack().IsAvailable());
}

TEST_F(ZanMonsterTest, SpecialDuringNormalReplacesItsCallbackAndClearsBothFlags) {
    StartDuel();
    auto& anim = engine::SceneObject::Create("Model", &player->Object()).AddComponent<FakeAnimator>();
    player->AttackCurrentTarget();
    // Unlike a second normal tap, a special is accepted while the normal attack is waiting for its
    // hit. Both flags stay set until the single hit, which takes 40 from 50 and clears them
    // together.
    player->AttackSpecialCurrentTarget();
    EXPECT_TRUE(player->Attacking());
    EXPECT_TRUE(player->AttackingSpecial());
    anim.Hit();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 10) << "only the special hit (40) lands";
    EXPECT_FALSE(player->AttackingAny());
    EXPECT_TRUE(player->NormalAttack().IsAvailable()) << "the normal attack was not consumed";
    EXPECT_FALSE(player->SpecialAttack().IsAvailable());
}

TEST_F(ZanMonsterTest, LandedNormalAttackShortensTheSpecialCooldown) {
    StartDuel();
    // The special is ready after StartDuel, so its cool-down is started by hand to have something
    // to shorten. The time must be read before the attack, because the landed hit moves it.
    player->SpecialAttack().TriggerCooldown();
    const double before = player->SpecialAttack().NextAttack();
    player->AttackCurrentTarget();
    EXPECT_NEAR(player->SpecialAttack().NextAttack(), before - 2.0, 1e-9);  // 0.25 x 8 s
}

TEST_F(ZanMonsterTest, BlockTakesAQuarterAndIsNotEndedByTheHit) {
    StartDuel();
    auto& fx = enemy->Object().AddComponent<FakeEffects>();
    std::vector<bool> onHit, onDefence;
    engine::ScopedConnection a = enemy->Events().OnHit().Add([&](bool unblocked) { onHit.push_back(unblocked); });
    engine::ScopedConnection b = enemy->Events().OnDefence().Add([&](bool on) { onDefence.push_back(on); });
    enemy->Defend(true);
    player->AttackCurrentTarget();
    // A block lets a quarter through: 20 x 0.25 = 5, and 50 - 5 = 45. The effects get the reduced
    // 5, and OnHit passes false for a blocked hit.
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 45);
    EXPECT_TRUE(enemy->Defending());
    EXPECT_EQ(onHit, (std::vector<bool>{false}));
    EXPECT_EQ(onDefence, (std::vector<bool>{true}));
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"hit:5"}));
    // Starting an attack ends the block silently.
    enemy->AttackCurrentTarget();
    EXPECT_FALSE(enemy->Defending());
    // Still one entry: OnDefence does not report the end of a block that an attack cuts short.
    EXPECT_EQ(onDefence.size(), 1u);
    // Runs out the 1 s normal cool-down, so the next hit lands at the full 20 and takes 45 to 25.
    Frames(61);
    player->AttackCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 25);
    // What the templates' shakes and hit sounds follow: blocked, then two clean hits.
    EXPECT_EQ(onHit, (std::vector<bool>{false, true}));
}

TEST_F(ZanMonsterTest, HealthGoesBelowZeroAndDeathComesOnce) {
    StartDuel();
    auto& fx = enemy->Object().AddComponent<FakeEffects>();
    // Lowers the current hit points along with the maximum, as the next hit shows: 10 - 30 = -20,
    // with no stop at zero.
    enemy->SetMaxHP(10);
    int died = 0, defeated = 0;
    engine::ScopedConnection a = enemy->Died().Add([&](ZanMonster&) { ++died; });
    engine::ScopedConnection b = enemy->Events().OnDefeated().Add([&] { ++defeated; });
    LogCapture log;
    enemy->TakeDamage(30);
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), -20);
    // Damage to a monster that is already dying must not raise Died or OnDefeated again, or play
    // the defeated effect twice.
    enemy->TakeDamage(5);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(defeated, 1);
    EXPECT_TRUE(enemy->Dying());
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(log.Count("Grub freaking DIES \u2620\uFE0F\u2620\uFE0F\u2620\uFE0F"), 1);
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"defeated"}));
    EXPECT_FALSE(player->HasTarget()) << "the opponent drops a dead target";
}

// A replayed fight sets the same monster up again: it lives again and a
// lethal hit kills it again.
TEST_F(ZanMonsterTest, AMonsterSetUpAgainCanDieAgain) {
    StartDuel();
    int died = 0;
    engine::ScopedConnection a = enemy->Died().Add([&](ZanMonster&) { ++died; });
    enemy->TakeDamage(1000);
    ASSERT_EQ(died, 1);
    // Activate alone brings the monster back: it clears the dying state and restores hit points,
    // with no new call to SetAsMonster. If the dying state stayed, the second lethal hit would not
    // be counted.
    enemy->Activate();
    EXPECT_FALSE(enemy->Dying());
    EXPECT_TRUE(enemy->IsAlive());
    enemy->TakeDamage(1000);
    EXPECT_EQ(died, 2);
    EXPECT_TRUE(enemy->Dying());
}

TEST_F(ZanMonsterTest, ZeroDamageAttackStartsItsCooldownButTouchesNoTarget) {
    StartDuel();
    // This writes to the record in the player's table row, not to a private copy.
    player->NormalAttack().Damage = 0;
    int hits = 0, onHit = 0;
    engine::ScopedConnection a = enemy->HitTaken().Add([&](ZanMonster&, ZanMonsterAttack&) { ++hits; });
    // The hook the templates' camera shakes hang on.
    engine::ScopedConnection b = enemy->Events().OnHit().Add([&](bool) { ++onHit; });
    player->AttackCurrentTarget();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(onHit, 0);
    EXPECT_FALSE(player->NormalAttack().IsAvailable());
    EXPECT_FALSE(player->AttackingAny());
}

TEST_F(ZanMonsterTest, HitAfterTheTargetIsGoneFailsWithoutConsumingTheAttack) {
    StartDuel();
    auto& anim = engine::SceneObject::Create("Model", &player->Object()).AddComponent<FakeAnimator>();
    CombatAuthoring::SetShowAttackLogs(*player, true);
    player->AttackCurrentTarget();
    // The target goes away between the tap and the hit. The hit moment checks for a target again,
    // so the attack fails there, keeps its cool-down unspent and still clears the attacking flag,
    // leaving the player free to attack again.
    player->ReleaseTarget();
    LogCapture log;
    anim.Hit();
    EXPECT_TRUE(log.Contains("Ember tried attacking. Has target: False, attack available: True"));
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 50);
    EXPECT_TRUE(player->NormalAttack().IsAvailable());
    EXPECT_FALSE(player->AttackingAny());
}

TEST_F(ZanMonsterTest, AnOldTargetsDeathLeavesTheNewTargetAlone) {
    StartDuel();
    ZanMonster& other = MakeMonster("Other", enemyTable);
    other.SetAsMonster(0);
    other.Activate();
    CombatAuthoring::SetShowAttackLogs(*player, true);
    player->ReleaseTarget();
    {
        LogCapture log;
        // The log line is the only sign available here, since the player has no target left to
        // lose. That is why attack logs were switched on.
        enemy->Die();
        EXPECT_FALSE(log.Contains("Ember releasing current target")) << "a released target's death is not heard";
    }
    player->Target(&other);
    ZanMonster& third = MakeMonster("Third", enemyTable);
    third.SetAsMonster(0);
    third.Activate();
    player->Target(&third);
    player->Target(&other);  // retargeting releases the previous target too
    // The player has targeted this monster and moved on. Had it kept listening for the death, it
    // would now drop its current target by mistake.
    third.Die();
    EXPECT_EQ(player->CurrentTarget(), &other);
}

TEST_F(ZanMonsterTest, CombatLinesOnlyWhileLogsAreOn) {
    StartDuel();
    LogCapture quiet;
    player->AttackCurrentTarget();
    EXPECT_TRUE(quiet.Lines().empty());

    CombatAuthoring::SetShowAttackLogs(*player, true);
    CombatAuthoring::SetShowAttackLogs(*enemy, true);
    // Lets the normal attack recover from the hit above, which left Grub at 30. The blocked hit
    // then takes 5, giving the 25 in the log.
    Frames(61);
    LogCapture log;
    enemy->Defend(true);
    player->AttackCurrentTarget();
    player->Target(nullptr);
    // The whole list is compared, so order counts as well. The attack line gives the full 20
    // because it is written before the block reduces the damage.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                             "Grub defending: True",
                                             "Ember attacking Grub",
                                             "Grub getting attacked by Ember with damage 20",
                                             "Grub defended!",
                                             "Grub took 5 damage, current HP: 25",
                                             "Target was null for Ember",
                                             "Ember releasing current target",
                                         }));
    log.Clear();
    player->Target(enemy);
    player->AttackSpecialCurrentTarget();
    EXPECT_TRUE(log.Contains("Ember switching target to Grub"));
    EXPECT_TRUE(log.Contains("Ember doing a special attack on Grub"));
}

TEST_F(ZanMonsterTest, LevelsComeFromTheRoleTableAndShareItsRecords) {
    auto& part = engine::SceneObject::Create("Horns");
    ZanMonster& grub = MakeMonster("Grub", enemyTable);
    CombatAuthoring::AddUpgradeModel(grub, &part);
    int stats = 0;
    engine::ScopedConnection c = grub.StatsChanged().Add([&](ZanMonster&) { ++stats; });
    LogCapture log;
    // Level 7 is past the last row, so the stats come from row 4, but the monster keeps the level
    // it was given. Its text form counts from one and reads "8".
    grub.SetAsMonster(7);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting monster Grub to level 7"));
    EXPECT_FLOAT_EQ(grub.MaxHP(), 90) << "row 4 of 5";
    EXPECT_FLOAT_EQ(grub.CurrentHP(), 90);
    EXPECT_EQ(grub.Level()->ToString(), "8");
    EXPECT_TRUE(part.ActiveSelf());
    EXPECT_EQ(stats, 1);
    // Compares the record itself, not its values: the monster uses the table's own attack object.
    EXPECT_EQ(grub.NormalAttackRecord(), enemyTable->GetNormalAttack(4));
    EXPECT_TRUE(grub.SpecialAttack().IsSpecial);

    // A second monster on the same row shares the cool-down state.
    ZanMonster& twin = MakeMonster("Grub", enemyTable);
    // Level 4 selects the same row that level 7 fell back to, so starting one monster's cool-down
    // blocks the other's attack too.
    twin.SetAsMonster(4);
    grub.NormalAttack().TriggerCooldown();
    EXPECT_FALSE(twin.NormalAttack().IsAvailable());

    grub.SetAsMonster(0);
    EXPECT_FALSE(part.ActiveSelf());
}

TEST_F(ZanMonsterTest, PlayerRoleUsesTheSavedLevelSilently) {
    ZanMonster& ember = MakeMonster("Ember", MakeTable({10}), playerTable);
    int stats = 0;
    engine::ScopedConnection c = ember.StatsChanged().Add([&](ZanMonster&) { ++stats; });
    // Setting the player role reads the saved level at that moment, so it is called again after
    // the grant to move from row 0 to row 1. Neither call raises StatsChanged, while SetAsMonster
    // does.
    ember.SetAsPlayer();
    EXPECT_FLOAT_EQ(ember.MaxHP(), 100) << "not owned (-2): row 0";
    EXPECT_EQ(ember.PlayerLevel(), -2);
    ZanPlayerData::GrantMonster(ember, 1);
    ember.SetAsPlayer();
    EXPECT_FLOAT_EQ(ember.MaxHP(), 150);
    EXPECT_EQ(stats, 0);
    EXPECT_EQ(ember.UpgradeCost(), 20);
}

TEST_F(ZanMonsterTest, LevelUpSavesTheNewLevelCode) {
    ZanMonster& ember = MakeMonster("Ember", MakeTable({10, 11}), playerTable);
    ZanPlayerData::GrantMonster(ember, 0);
    ember.SetAsPlayer();
    int stats = 0;
    engine::ScopedConnection c = ember.StatsChanged().Add([&](ZanMonster&) { ++stats; });
    // Moves from level 0 to 1, saves it, takes the 150 hit points of row 1 and raises StatsChanged
    // once. Row 1 is the last of two, so the table then reports its maximum.
    ember.LevelUp();
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), 1);
    EXPECT_FLOAT_EQ(ember.MaxHP(), 150);
    EXPECT_EQ(stats, 1);
    EXPECT_TRUE(playerTable->IsMax());
}

// A combat left unconnected owns nothing and saves nothing, and says so once
// per connection state rather than differing from the game in silence.
TEST_F(ZanMonsterTest, WithoutPlayerProgressNothingIsOwnedOrSavedAndOneErrorSaysSo) {
    ZanMonster& ember = MakeMonster("Ember", MakeTable({10, 11}), playerTable);
    // Granted while still connected, so a saved level 1 exists and the test can show that it is
    // neither read nor changed afterwards.
    ZanPlayerData::GrantMonster(ember, 1);
    PlayerProgress::Connect(nullptr);
    LogCapture log;
    ember.SetAsPlayer();
    EXPECT_EQ(ember.PlayerLevel(), PlayerProgress::NotRecordedLevel);
    EXPECT_FLOAT_EQ(ember.MaxHP(), 100) << "row 0, not the saved level 1";
    ember.LevelUp();
    EXPECT_EQ(ZanPlayerData::GetMonsterLevel("Ember"), 1) << "the upgrade is not saved";
    // Setting the role, reading the level and levelling up all need the progress, yet they share
    // one error.
    EXPECT_EQ(log.Count("Combat has no player progress connected"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Combat has no player progress connected"));

    PlayerDataProgress::Connect();
    ember.SetAsPlayer();
    EXPECT_FLOAT_EQ(ember.MaxHP(), 150) << "connected: the saved level";
    // Connecting and disconnecting again starts a new connection state, so the next use logs a
    // second error.
    PlayerProgress::Connect(nullptr);
    ember.SetAsPlayer();
    EXPECT_EQ(log.Count("Combat has no player progress connected"), 2) << "told again after a new connection state";
}

TEST_F(ZanMonsterTest, MonsterWithoutLevelFightsWithAuthoredStatsAndSaysSo) {
    ZanMonster& raw = MakeMonster("Raw", enemyTable);
    LogCapture log;
    raw.Activate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Raw has not been set up as Player or Enemy!"));
    // The 100 is the monster's own authored value; row 0 of its table would have given 50.
    EXPECT_FLOAT_EQ(raw.CurrentHP(), 100);
}

TEST_F(ZanMonsterTest, DeactivateDesummonsOnlyTheLiving) {
    StartDuel();
    auto& pfx = player->Object().AddComponent<FakeEffects>();
    auto& efx = enemy->Object().AddComponent<FakeEffects>();
    // Takes 100 from 50, so the enemy is dead before Deactivate. It keeps only its defeated
    // effect, while the living player gets the desummoned one.
    enemy->TakeDamage(100);
    player->Deactivate();
    enemy->Deactivate();
    EXPECT_FALSE(player->Activated());
    EXPECT_EQ(pfx.calls, (std::vector<std::string>{"desummoned"}));
    EXPECT_EQ(efx.calls, (std::vector<std::string>{"defeated"}));
}

TEST_F(ZanMonsterTest, SpecialCameraShowsForAnimatorsWithASpecialAndHidesAtTheHit) {
    StartDuel();
    auto& anim = engine::SceneObject::Create("Model", &player->Object()).AddComponent<FakeAnimator>();
    anim.hasSpecial = true;
    std::vector<std::string> camera;
    // The hooks are shared by all of combat and these callbacks hold a reference to a local list.
    // They must be disconnected at the end of the test, or a later special would write to a list
    // that no longer exists.
    CombatHooks::ConnectSpecialCamera(
        [&](const ZanMonster& a, const ZanMonster& v) {
            camera.push_back("show:" + a.Name() + ">" + v.Name());
            return std::make_shared<int>(1);
        },
        [&](const SpecialCamToken&) { camera.push_back("hide"); });
    std::vector<bool> charging;
    engine::ScopedConnection c = player->Events().OnSpecialAttackCharging().Add([&](bool b) { charging.push_back(b); });
    player->AttackSpecialCurrentTarget();
    EXPECT_EQ(camera, (std::vector<std::string>{"show:Ember>Grub"}));
    // The special attack holds the token returned by the show callback until the hit, when the
    // hide callback is run.
    EXPECT_TRUE(player->SpecialAttack().HasCamToken());
    anim.Hit();
    EXPECT_EQ(camera, (std::vector<std::string>{"show:Ember>Grub", "hide"}));
    EXPECT_EQ(charging, (std::vector<bool>{true, false}));
    CombatHooks::ConnectSpecialCamera(nullptr, nullptr);
}

TEST_F(ZanMonsterTest, AnyAttackPrefersTheSpecial) {
    StartDuel();
    // Both attacks are ready and the special is chosen: 50 - 40 = 10. On the next call it is
    // cooling down, so the normal attack follows: 10 - 20 = -10.
    player->AttackAnyCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 10);
    player->AttackAnyCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), -10) << "then the normal attack";
    EXPECT_TRUE(player->NormalAttack().CooldownLeft() > 0);
}

TEST_F(ZanMonsterTest, FindTargetIsAnotherMonster) {
    StartDuel();
    EXPECT_EQ(player->FindTarget(), enemy);
    EXPECT_EQ(enemy->FindTarget(), player);
}

TEST_F(ZanMonsterTest, TheGuideOffersThePlayerSpecialOnceAndHearsOfItsStart) {
    // The guide has to exist before the duel is set up, because the monsters start watching it
    // during that setup.
    FakeGuide guide;
    StartDuel(false);  // specials cooling down for 8 s
    const std::size_t watching = guide.WatcherCount();  // player and enemy
    FightGuide::Answers offer;
    offer.offersSpecial = true;
    guide.Set(offer);
    EXPECT_EQ(guide.WatcherCount(), watching - 1) << "the player stops watching";
    EXPECT_FALSE(player->SpecialAttack().IsAvailable()) << "available from the next moment on";
    // An offer cuts the 8 s wait short, but the clock must move on by one frame before the special
    // counts as available.
    Frames(1);
    EXPECT_TRUE(player->SpecialAttack().IsAvailable());
    EXPECT_TRUE(guide.moments.empty());
    player->AttackSpecialCurrentTarget();
    EXPECT_EQ(guide.moments, (std::vector<FightGuide::Moment>{FightGuide::Moment::PlayerSpecialStarted}));
    guide.Set(offer);
    // Readies the special by hand, since the second offer no longer does. The attack can then
    // start, and the moment list shows that this start is not reported again.
    player->SpecialAttack().MakeAvailable();
    Frames(1);
    player->AttackSpecialCurrentTarget();
    EXPECT_EQ(guide.moments.size(), 1u) << "offered and reported once";
}

TEST_F(ZanMonsterTest, TheGuidesFinishingBlowIsTheFirstSpecialHit) {
    FakeGuide guide;
    StartDuel();
    int damageEvents = 0, died = 0;
    engine::ScopedConnection a = enemy->DamageTaken().Add([&](ZanMonster&) { ++damageEvents; });
    engine::ScopedConnection b = enemy->Died().Add([&](ZanMonster&) { ++died; });
    FightGuide::Answers finish;
    finish.finishingSpecial = true;
    guide.Set(finish);
    // The same answer given twice must arm the blow only once.
    guide.Set(finish);
    EXPECT_EQ(guide.moments, (std::vector<FightGuide::Moment>{FightGuide::Moment::FinishingBlowArmed}))
        << "armed and reported once";
    player->AttackCurrentTarget();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 30) << "a normal hit is ignored";
    player->AttackSpecialCurrentTarget();
    EXPECT_EQ(died, 1);
    // The normal hit leaves 30. The special first brings that to 0 as the defeat, then its own 40
    // gives -40. Each step raises DamageTaken, so with the normal hit there are three events but a
    // single death.
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), -40) << "defeated, then the hit's own damage on top";
    EXPECT_EQ(damageEvents, 3);
    EXPECT_EQ(guide.WatcherCount(), 1u) << "the enemy stops watching; the player still waits for an offer";
}

TEST_F(ZanMonsterTest, AFreeFightIsNotWatched) {
    FakeGuide guide({}, /*leads=*/false);
    StartDuel();
    EXPECT_EQ(guide.WatcherCount(), 0u);
}

TEST_F(ZanMonsterTest, IsUnlockableOnlyForEnemiesOfPlayableUnownedKinds) {
    // The combat test catalog holds the one kind "Ember".
    struct CatalogScope {
        CatalogScope() {
            engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/combat/data");
            engine::Content::ClearCache();
            auto catalog = engine::Content::LoadAsset<MonsterCatalog>("tables/PlayerCatalog");
            // The callback keeps its own shared pointer, so the raw pointer it hands out stays
            // valid even if the content cache is cleared.
            ZanPlayerData::SetPlayerCatalogSource([catalog] { return catalog.get(); });
        }
        ~CatalogScope() {
            ZanPlayerData::SetPlayerCatalogSource(nullptr);
            engine::Content::SetRoot("");
            engine::Content::ClearCache();
        }
    } scope;
    auto& kin = MakeMonster("Ember", enemyTable);
    kin.SetAsMonster(0);
    // Same kind as the enemy above but in the player role, so the two differ in role and not in
    // name.
    auto& mine = MakeMonster("Ember", enemyTable, playerTable);
    mine.SetAsPlayer();
    auto& stranger = MakeMonster("Grub", enemyTable);
    stranger.SetAsMonster(0);

    EXPECT_TRUE(kin.IsUnlockable()) << "an enemy of a playable kind the player does not own";
    EXPECT_FALSE(mine.IsUnlockable()) << "the player's own";
    EXPECT_FALSE(stranger.IsUnlockable()) << "outside the catalog";
    ZanPlayerData::MakeMonsterUnlockable(kin);
    EXPECT_TRUE(kin.IsUnlockable()) << "offered but not owned yet";
    // Level 0 already counts as owned; a kind that is not owned has a negative level code such as
    // -2.
    ZanPlayerData::GrantMonster(kin, 0);
    EXPECT_FALSE(kin.IsUnlockable()) << "owned, at the first level";
    ZanPlayerData::MakeMonsterUnlockable(kin);
    ZanPlayerData::SetPlayerCatalogSource(nullptr);
    EXPECT_FALSE(kin.IsUnlockable()) << "without a catalog no kind is playable";
}

}  // namespace
