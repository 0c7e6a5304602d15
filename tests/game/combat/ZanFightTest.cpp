/*
 * Runs ZanFight through its whole course on a small authored content set: set-up, summoning,
 * start, player commands, a death, the end and the reward. The order is fixed: SetupFightScene
 * places the enemy, StartSummoning hands out a token, completing the token places the player, and
 * the start follows after a delay on the game clock. The fixture keeps the latest token and counts
 * starts, ends and haptic cues, so a test can compare them at any moment. Content, saved values
 * and the static sources are shared state, which is why the fixture sets them up and puts them
 * back.
 */
#include "game/combat/ZanFight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/CombatHooks.h"
#include "game/combat/FightScene.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanAIEnemy.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanPlayerData.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/io/Storage.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/TestEngine.h"

using engine::Content;
using engine::LogCapture;
using engine::TemplateRef;
using Specs = ZanFight::FightSpecs;

namespace {

TEST(ZanFightCoinsTest, SinglePrecisionRoundedHalfToEven) {
    struct Case {
        float maxHP, damage, speed;
        int coins;
    };
    // The expected coins equal the product of the three numbers divided by 7. 35 x 0.5 / 7 is 2.5
    // and goes down to the even 2, 7 x 1.5 / 7 is 1.5 and goes up to 2, 49 x 1.5 / 7 is 10.5 and
    // goes down to 10.
    for (Case c : {Case{100, 20, 1, 286}, Case{35, 0.5f, 1, 2}, Case{49, 1.5f, 1, 10}, Case{7, 1.5f, 1, 2},
                   Case{100, 20, 0.5f, 143}, Case{0, 20, 1, 0}}) {
        EXPECT_EQ(ZanFight::CoinsFor(c.maxHP, c.damage, c.speed), c.coins)
            << c.maxHP << " x " << c.damage << " x " << c.speed;
    }
}

class ZanFightTest : public zan::testing::EngineTest {
protected:
    ZanFightTest() {
        Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/combat/data");
        // Templates cached from another root would otherwise be handed out under the same paths.
        Content::ClearCache();
        // With no source set, the enemy's level follows the saved value, which some tests below
        // write.
        ZanFight::SetLastCompletedLevelSource(nullptr);
    }
    // The root and the cache outlive the fixture, so the next test would go on reading this
    // content set without this.
    ~ZanFightTest() override {
        Content::SetRoot("");
        Content::ClearCache();
    }
    void SetUp() override {
        // No frame runs in SetUp, so the arenas have not had their first frame when a test begins.
        scenery = &Content::LoadTemplate("templates/Arena")->Instantiate().GetComponent<LevelEnvironment>()->Object();
        env = scenery->GetComponent<LevelEnvironment>();
        arenaA = env->FightScenes().at(0).Get();
        arenaB = env->FightScenes().at(1).Get();
        fight = &engine::SceneObject::Create("Game").AddComponent<ZanFight>();
        // The set-up writes the reward into this very object, which is how the tests can read
        // grub->Reward afterwards.
        grub = std::make_shared<Specs>();
        grub->EnemyTemplate = Template("templates/Grub");
        ember = Template("templates/Ember");
    }
    static TemplateRef Template(const char* path) { return TemplateRef(Content::LoadTemplate(path)); }
    // Reads the stored file itself, past SavedValue, so that the text on disk is checked and not a
    // value held in memory.
    std::string Saved(const std::string& key) const {
        return engine::Storage::ReadAllText(DataDir() + "/save3/" + key);
    }
    // Sets up arena A with `specs`, summons Ember and lets the start delay pass.
    void StartDuel(const std::shared_ptr<Specs>& specs) {
        fight->SetupFightScene(arenaA, specs, false);
        fight->StartSummoning();
        // A failing ASSERT leaves only this helper, and the calling test goes on without a player.
        ASSERT_TRUE(token);
        token->Complete(ember);
        // The extra 0.05 s is a few frames of margin past the delay.
        Seconds(ZanFight::StartDelay + 0.05);
    }

    zan::testing::PlayerProgressConnection progress;
    engine::SceneObject* scenery = nullptr;
    LevelEnvironment* env = nullptr;
    FightScene* arenaA = nullptr;
    FightScene* arenaB = nullptr;
    ZanFight* fight = nullptr;
    std::shared_ptr<Specs> grub;
    TemplateRef ember;

    // Filled by the SummonRequested listener below, so it is empty until StartSummoning has run.
    std::shared_ptr<ZanFight::SummonToken> token;
    int started = 0, ended = 0;
    std::vector<FightHaptic> haptics;
    // These signals are static and outlive each fight. The connections come last in the fixture so
    // that they are cut before the members they write to are destroyed.
    engine::ScopedConnection c1 = ZanFight::SummonRequested().Add([this](const auto& t) { token = t; });
    engine::ScopedConnection c2 = ZanFight::FightStarted().Add([this](ZanFight&) { ++started; });
    engine::ScopedConnection c3 = ZanFight::FightEnded().Add([this](ZanFight&) { ++ended; });
    engine::ScopedConnection c4 = CombatHooks::HapticCue().Add([this](FightHaptic h) { haptics.push_back(h); });
};

TEST_F(ZanFightTest, SceneryCollectsItsArenas) {
    EXPECT_EQ(env->Name(), "Swamp");
    ASSERT_EQ(env->FightScenes().size(), 2u) << "the inactive arena too";
    EXPECT_EQ(env->LevelCamera()->Name(), "Level Camera");
    // An arena switches its cameras off in its first frame, so they are looked at only after one
    // has passed.
    Frames(1);
    EXPECT_FALSE(arenaA->SummonCamera->ActiveSelf()) << "an arena starts with both cameras off";
    EXPECT_FALSE(arenaA->FightSceneCamera->ActiveSelf());
}

TEST_F(ZanFightTest, SetUpPlacesTheEnemyAtTheNpcLevelAndSetsTheReward) {
    fight->SetupFightScene(arenaA, grub, false);
    ZanMonster* enemy = fight->Fighters().second;
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->Object().Parent(), arenaA->MainEnemyPosition.Get());
    EXPECT_TRUE(enemy->GetComponent<ZanAIEnemy>()) << "added when the template has none";
    EXPECT_EQ(enemy->Level()->Level(), 0) << "a new player's enemies play row 0";
    // The same figure as for 100 x 20 x 1 in the coin test: 2000 / 7 is 285.7, rounded to 286.
    EXPECT_EQ(grub->Reward.Coins, 286);
    EXPECT_TRUE(arenaA->SummonCamera->ActiveSelf());
    EXPECT_FALSE(arenaA->FightSceneCamera->ActiveSelf());
    // This is the arena's first frame, the one that switches the cameras off when nothing is set
    // up. The preview has to survive it.
    Frames(1);
    EXPECT_TRUE(arenaA->SummonCamera->ActiveSelf()) << "the preview keeps the summon camera on";

    // The same arena and entry again: skipped, the enemy stays.
    LogCapture log;
    fight->SetupFightScene(arenaA, grub, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fight already setup: Fight Scene A, Grub"));
    // A replaced enemy would stay until the end of the frame, so the pointer and the child count
    // are compared only after it.
    Frames(1);
    EXPECT_EQ(fight->Fighters().second, enemy);
    EXPECT_EQ(arenaA->MainEnemyPosition->ChildCount(), 1u);
}

TEST_F(ZanFightTest, ANewSetUpReplacesTheEnemyAndFollowsTheSavedLevel) {
    fight->SetupFightScene(arenaA, grub, false);
    // A Ref notices when its object is destroyed and then tests false, where a plain pointer would
    // dangle.
    engine::Ref<ZanMonster> first(fight->Fighters().second);
    // The value is the last completed level. 0 means that level 0 is won and the next enemy plays
    // row 1, while the default -1 leads to row 0.
    SavedValue<int>(SavedKeys::CurrentLevel, -1).SetValue(0);
    auto elder = std::make_shared<Specs>();
    elder->EnemyTemplate = Template("templates/GrubWithAI");
    fight->SetupFightScene(arenaB, elder, false);
    EXPECT_TRUE(first) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(first);
    ZanMonster* enemy = fight->Fighters().second;
    EXPECT_EQ(enemy->Object().Parent(), arenaB->MainEnemyPosition.Get());
    EXPECT_FLOAT_EQ(enemy->MaxHP(), 49) << "row 1 after a won level 0";
    EXPECT_EQ(elder->Reward.Coins, 10);
    auto ais = enemy->Object().GetComponents<ZanAIEnemy>();
    // The set-up adds an AI only where the template has none. A second one would decide alongside
    // the first, and a replaced one would lose the authored interval of 0.5 s.
    ASSERT_EQ(ais.size(), 1u) << "an authored AI is kept";
    EXPECT_FLOAT_EQ(ais[0]->_tickInterval, 0.5f);
    EXPECT_FALSE(arenaA->SummonCamera->ActiveSelf()) << "the previous arena was left";
    EXPECT_TRUE(arenaB->SummonCamera->ActiveSelf());
    // Replay forces a full set-up of the same pair.
    fight->SetupFightScene(arenaB, elder, true);
    // No frame has passed, so the old enemy still exists and its address cannot have been used
    // again. Different pointers therefore mean different monsters.
    EXPECT_NE(fight->Fighters().second, enemy);
}

TEST_F(ZanFightTest, SummonPlacesThePlayerAndStartsAfterTheDelayOnTheGameClock) {
    fight->SetupFightScene(arenaA, grub, false);
    int entered = 0;
    engine::ScopedConnection e = arenaA->OnFightEntered().Add([&] { ++entered; });
    fight->StartSummoning();
    ASSERT_TRUE(token);
    EXPECT_EQ(token, fight->CurrentSummonToken());
    // Listeners after the fight's own (the summoning hands) still hear the
    // completion, though the fight disposes the token while it is delivered.
    int heardLater = 0;
    // Added after StartSummoning, when the fight has already connected its own listener, so this
    // one is told later.
    token->SummonComplete().Add([&](const TemplateRef&) { ++heardLater; });
    token->Complete(ember);
    EXPECT_EQ(heardLater, 1);
    // Both are in place, aimed at each other and activated inside Complete. Only the start itself
    // waits for the delay.
    auto [player, enemy] = fight->Fighters();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Object().Parent(), arenaA->PlayerPosition.Get());
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_EQ(player->CurrentTarget(), enemy);
    EXPECT_EQ(enemy->CurrentTarget(), player);
    EXPECT_TRUE(player->Activated() && enemy->Activated());
    EXPECT_EQ(haptics, (std::vector<FightHaptic>{FightHaptic::Summon}));
    token->Complete(ember);  // a used token reaches nobody
    EXPECT_EQ(arenaA->PlayerPosition->ChildCount(), 1u);
    EXPECT_EQ(heardLater, 1);

    engine::Time::SetTimeScale(0.5);
    Seconds(2.9);  // 1.45 s of game time
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(fight->Active());
    // At half speed this brings the game clock to 1.55 s, just past the start delay, though 3.1 s
    // have really gone by.
    Seconds(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(fight->Active());
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(arenaA->SummonCamera->ActiveSelf());
    EXPECT_TRUE(arenaA->FightSceneCamera->ActiveSelf());
}

TEST_F(ZanFightTest, PlayerCommandsDriveThePlayerMonster) {
    StartDuel(grub);
    ZanMonster* player = fight->Fighters().first;
    ZanMonster* enemy = fight->Fighters().second;
    // Drops the cue from the summoning, so that only the commands' cues are compared.
    haptics.clear();
    fight->PlayerDefend(true);
    EXPECT_TRUE(player->Defending());
    fight->PlayerDefend(false);
    EXPECT_FALSE(player->Defending());
    // The start delay is longer than this attack's cool-down, so the attack is ready: 100 - 20
    // leaves 80.
    fight->PlayerAttack();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 80);
    fight->PlayerAttackSpecial();  // still cooling down
    // One cue for each command in order: guard up, guard down, attack, special. The special gives
    // its cue although it could not start.
    EXPECT_EQ(haptics, (std::vector<FightHaptic>{FightHaptic::LightImpact, FightHaptic::LightImpact,
                                                 FightHaptic::LightImpact, FightHaptic::PlayerSpecial}));
}

// A cue that fails (its switch cannot be read, say) is a side effect: the
// attack, the block and the special happen all the same.
TEST_F(ZanFightTest, AFailingHapticCueDoesNotStopThePlayersAction) {
    StartDuel(grub);
    ZanMonster* player = fight->Fighters().first;
    ZanMonster* enemy = fight->Fighters().second;
    engine::ScopedConnection broken =
        CombatHooks::HapticCue().Add([](FightHaptic) { throw std::runtime_error("vibration switch unreadable"); });
    engine::LogCapture log;
    fight->PlayerDefend(true);
    EXPECT_TRUE(player->Defending());
    fight->PlayerDefend(false);
    fight->PlayerAttack();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 80);
    // The special is still cooling down when the duel starts. It is made ready, and the frame lets
    // that take effect, so that the command has something to do.
    player->SpecialAttack().MakeAvailable();
    Frames(1);
    fight->PlayerAttackSpecial();
    EXPECT_LT(enemy->CurrentHP(), 80);
    // The exception ends up in the log as a warning and does not reach the caller.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "vibration switch unreadable"));
}

TEST_F(ZanFightTest, TellsTheGuideItsMomentsAndIgnoresTheTapsItHoldsBack) {
    using Moment = FightGuide::Moment;
    combat_test::FakeGuide guide;
    std::vector<std::string> order;
    // Notes whether the fight was already active at the moment of the report, which could not be
    // told afterwards.
    guide.onReport = [&](Moment m) {
        if (m == Moment::FightStarting) order.push_back(fight->Active() ? "reported active" : "reported");
    };
    engine::ScopedConnection startedOrder =
        ZanFight::FightStarted().Add([&](ZanFight&) { order.push_back("started"); });
    fight->SetupFightScene(arenaA, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    Seconds(ZanFight::StartDelay + 0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"reported", "started"})) << "before the fight becomes active";
    auto [player, enemy] = fight->Fighters();
    // Keeps the tap from starting an attack, so that what is reported belongs to the tap alone.
    player->NormalAttack().TriggerCooldown();
    haptics.clear();
    fight->PlayerAttack();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 100) << "cooling down";
    fight->PlayerDefend(true);
    fight->PlayerDefend(false);
    fight->PlayerAttackSpecial();
    // Raising and lowering the guard count as a tap each. The special reports no moment, though it
    // does give the fourth cue.
    EXPECT_EQ(guide.moments, (std::vector<Moment>{Moment::FightStarting, Moment::AttackTapped, Moment::DefendTapped,
                                                  Moment::DefendTapped}))
        << "the attack tap counts even when no attack can start";
    EXPECT_EQ(haptics.size(), 4u);

    guide.heldBack = {FightGuide::Control::Attack, FightGuide::Control::Defend, FightGuide::Control::Special};
    // Both attacks are made ready, so only the guide can be what stops them.
    player->NormalAttack().MakeAvailable();
    player->SpecialAttack().MakeAvailable();
    Frames(1);
    fight->PlayerAttack();
    fight->PlayerDefend(true);
    fight->PlayerAttackSpecial();
    EXPECT_FLOAT_EQ(enemy->CurrentHP(), 100);
    EXPECT_FALSE(player->Defending());
    EXPECT_EQ(guide.moments.size(), 4u);
    EXPECT_EQ(haptics.size(), 4u) << "a held-back tap does nothing at all";

    enemy->TakeDamage(1000);
    EXPECT_EQ(guide.moments.back(), Moment::FightDecided);
    // The player falls as well, after the fight is decided. The guide must not hear of a second
    // decision.
    player->TakeDamage(1000);
    EXPECT_EQ(std::count(guide.moments.begin(), guide.moments.end(), Moment::FightDecided), 1)
        << "only the first death decides";
}

TEST_F(ZanFightTest, EnemyDeathEndsTheFightAfterTheDelayAndLaterDeathsAreIgnored) {
    StartDuel(grub);
    auto [player, enemy] = fight->Fighters();
    int desummoned = 0, exited = 0;
    engine::ScopedConnection d = player->Events().OnDesummoned().Add([&] { ++desummoned; });
    engine::ScopedConnection x = arenaA->OnFightExited().Add([&] { ++exited; });
    haptics.clear();
    enemy->TakeDamage(1000);
    // The fight stops at the death itself. The delay holds back only the FightEnded signal and the
    // arena's exit.
    EXPECT_FALSE(fight->Active());
    EXPECT_TRUE(fight->Success());
    EXPECT_EQ(desummoned, 1) << "the survivor leaves at once";
    EXPECT_FALSE(player->Activated() || enemy->Activated());
    EXPECT_EQ(haptics, (std::vector<FightHaptic>{FightHaptic::EnemyDied}));
    // An attack already under way kills the player after the enemy's death.
    player->TakeDamage(1000);
    EXPECT_TRUE(fight->Success()) << "a won fight stays won";
    // Stops just short of the delay, and the 0.1 s that follow cross it, so the end is pinned to
    // within that span.
    Seconds(ZanFight::PostBattleDelay - 0.05);
    EXPECT_EQ(ended, 0);
    Seconds(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(exited, 1);
    // Time for a second end to show up, had the player's later death scheduled one.
    Seconds(3);
    EXPECT_EQ(ended, 1);
}

// Both fall in one exchange, the player first: the fight is lost, and the
// enemy's death still gives its cue when it comes.
TEST_F(ZanFightTest, TheEnemysDeathGivesItsCueAfterALostFightToo) {
    StartDuel(grub);
    auto [player, enemy] = fight->Fighters();
    haptics.clear();
    player->TakeDamage(1000);
    EXPECT_FALSE(fight->Success());
    // The player's own death gives no cue.
    EXPECT_TRUE(haptics.empty());
    enemy->TakeDamage(1000);
    EXPECT_EQ(haptics, (std::vector<FightHaptic>{FightHaptic::EnemyDied}));
    EXPECT_FALSE(fight->Success()) << "the first death decides";
    enemy->TakeDamage(1000);
    EXPECT_EQ(haptics.size(), 1u) << "a monster dies once";
    // Two deaths, one end: the delay runs from the first.
    Seconds(ZanFight::PostBattleDelay + 0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(ZanFightTest, DeathBeforeTheStartKeepsTheFightFromBecomingActive) {
    fight->SetupFightScene(arenaA, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    fight->Fighters().first->TakeDamage(1000);
    EXPECT_FALSE(fight->Success());
    // Long enough for both the start delay and the delay after a death. The fight still ends once,
    // though it never started, so whoever waits for FightEnded is not left hanging.
    Seconds(4);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(fight->Active());
    EXPECT_EQ(ended, 1);
}

TEST_F(ZanFightTest, ANewSetUpCancelsThePendingStartOfTheLastDuel) {
    fight->SetupFightScene(arenaA, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    Seconds(ZanFight::StartDelay / 2);
    auto other = std::make_shared<Specs>();
    other->EnemyTemplate = Template("templates/GrubWithAI");
    fight->SetupFightScene(arenaB, other, false);  // e.g. a retry before the start
    // A full delay from here, while the old start was due after half of it, so it would have shown
    // by now.
    Seconds(ZanFight::StartDelay);
    EXPECT_EQ(started, 0) << "the old start must not make the new set-up live";
    EXPECT_FALSE(fight->Active());
}

TEST_F(ZanFightTest, RewardIsClaimedOnce) {
    // Before any set-up there is no reward to hand out, and asking for one throws.
    EXPECT_THROW(fight->CurrentReward(), std::logic_error);
    fight->SetupFightScene(arenaA, grub, false);
    std::vector<int> claims;
    engine::ScopedConnection c = Reward::RewardClaimed().Add([&](Reward& r, int origin) {
        EXPECT_EQ(&r, &grub->Reward);
        claims.push_back(origin);
    });
    // Asking for the reward is what claims it. The second call returns the same object and sends
    // no second signal, so a caller may ask again without being announced twice.
    Reward& first = fight->CurrentReward();
    Reward& second = fight->CurrentReward();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.Claimed());
    EXPECT_EQ(first.Coins, 286);
    EXPECT_EQ(claims, (std::vector<int>{-1}));
}

// A whole duel between the authored Ember and Grub, the enemy deciding on its
// own, played to a death; then what the level flow does with a win.
TEST_F(ZanFightTest, WholeDuelToADeathAndTheSavedFiles) {
    // Puts Ember among the owned monsters at level 0, which is the entry expected in the saved
    // file at the end.
    ZanPlayerData::GrantMonster(*ZanMonster::OfTemplate(ember), 0);
    fight->SetupFightScene(arenaA, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    auto [player, enemy] = fight->Fighters();
    int enemyAttacks = 0;
    engine::ScopedConnection a = enemy->PerformedAttack().Add([&](ZanMonster&, ZanMonsterAttack&) { ++enemyAttacks; });
    // Normal and special attacks have separate signals, and either one counts as fighting back.
    engine::ScopedConnection b = enemy->PerformedAttackedSpecial().Add([&](ZanMonster&, ZanMonsterAttack&) { ++enemyAttacks; });

    bool fightEnded = false;
    engine::ScopedConnection e = ZanFight::FightEnded().Add([&](ZanFight& f) {
        fightEnded = true;
        // A lost fight records no level and pays nothing.
        if (!f.Success()) return;
        // The level flow's win: record the level, pay the coins.
        SavedValue<int>(SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault).SetValue(0);
        ZanPlayerData::GiveMoney(f.CurrentReward().Coins);
    });
    // At most 3600 frames, a minute of play, so that a duel that never ends fails the test and
    // does not hang it.
    for (int frame = 0; frame < 60 * 60 && !fightEnded; ++frame) {
        if (fight->Active()) {
            // Both commands are sent in every active frame, and those still cooling down have no
            // effect. The special goes first, so it is used as soon as it is ready.
            fight->PlayerAttackSpecial();
            fight->PlayerAttack();
        }
        Frames(1);
    }
    ASSERT_TRUE(fightEnded);
    EXPECT_TRUE(fight->Success());
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_GT(enemyAttacks, 0) << "the enemy fought back";
    EXPECT_LT(player->CurrentHP(), player->MaxHP());
    // The reward of 286 on top of the 200 the player had before.
    EXPECT_EQ(Saved("money"), "486");
    EXPECT_EQ(Saved("currentLevel"), "0");
    EXPECT_EQ(Saved("unlockedMonsters"), "{\"Ember\":0}");

    // The next set-up reads the saved level: the enemy plays row 1.
    auto next = std::make_shared<Specs>();
    // A Specs of its own gives the rematch its own reward, separate from the one already claimed.
    next->EnemyTemplate = grub->EnemyTemplate;
    fight->SetupFightScene(arenaA, next, false);
    EXPECT_FLOAT_EQ(fight->Fighters().second->MaxHP(), 49);
    EXPECT_EQ(next->Reward.Coins, 10);
}

TEST_F(ZanFightTest, EnemyOfAPlayableUnownedKindIsUnlockable) {
    auto catalog = Content::LoadAsset<MonsterCatalog>("tables/PlayerCatalog");
    // The source holds a shared pointer, so the catalog lives at least as long as the source is
    // set.
    ZanPlayerData::SetPlayerCatalogSource([catalog] { return catalog.get(); });
    EXPECT_EQ(catalog->MonsterAt(0)->Pattern(), "AF");
    auto emberFight = std::make_shared<Specs>();
    emberFight->EnemyTemplate = ember;
    // Ember, otherwise the player's monster, is the enemy here because its kind is in the catalog
    // and not owned yet. Unlockable needs both, and the checks below take away one at a time.
    fight->SetupFightScene(arenaA, emberFight, false);
    ZanMonster* enemy = fight->Fighters().second;
    EXPECT_TRUE(ZanPlayerData::IsPlayableMonster(*enemy));
    EXPECT_TRUE(enemy->IsUnlockable());
    ZanPlayerData::GrantMonster(*enemy, 0);
    EXPECT_FALSE(enemy->IsUnlockable()) << "owned now";
    fight->SetupFightScene(arenaA, grub, false);
    EXPECT_FALSE(fight->Fighters().second->IsUnlockable()) << "outside the catalog";
    // The source is static, so it would otherwise stay in place for the tests that follow.
    ZanPlayerData::SetPlayerCatalogSource(nullptr);
}

TEST_F(ZanFightTest, FightSceneNewBuildsAnArena) {
    FightScene& s = env->CreateNewFightScene();
    EXPECT_EQ(s.Object().Name(), "Fight Scene");
    EXPECT_EQ(s.PlayerPosition->GetTransform().LocalPosition(), (engine::Vec3{-5, 0, 0}));
    EXPECT_EQ(s.MainEnemyPosition->GetTransform().LocalPosition(), (engine::Vec3{5, 0, 0}));
    EXPECT_EQ(s.FightSceneCamera->GetTransform().LocalPosition(), (engine::Vec3{0, 3.5f, -10}));
    // A new arena has a fight camera but no summon camera, so code that uses one must expect an
    // empty reference.
    EXPECT_FALSE(s.SummonCamera);
    // The arena joins the two authored ones in the list without a further call.
    EXPECT_EQ(env->FightScenes().size(), 3u);
}

}  // namespace
