/*
 * Checks when the enemy's AI decides and what it chooses, with both monsters built in code and
 * time moved on by frames. Build makes the pair and hooks up the recording, then Activate sets the
 * targets and starts the clock that recorded times are measured from. Some tests let the frames
 * bring the decisions, others call Tick themselves to get one at a chosen moment. A test that
 * needs a fight guide creates it before Build, so that the AI finds it.
 */
#include "game/combat/ZanAIEnemy.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/TestEngine.h"

using namespace combat_test;

namespace {

class ZanAIEnemyTest : public zan::testing::EngineTest {
protected:
    // Player: normal 5 damage. Enemy: normal 10 dmg / 1 s, special 30 dmg / 8 s.
    void Build() {
        // The two tables differ on purpose: SetAsPlayer below takes the second, so the player has
        // 1000 health and hits for 5. The 10 health of the first is not used.
        player = &MakeMonster("Ember", MakeTable({10}), MakeTable({1000}, {5, 1, 0, 1}));
        enemy = &MakeMonster("Grub", MakeTable({50}, {10, 1, 0, 1}, {30, 8, 0, 1}));
        ai = &enemy->Object().AddComponent<ZanAIEnemy>();
        player->SetAsPlayer();
        enemy->SetAsMonster(0);
        // Every decision lowers the guard, and the event fires even when the guard was already
        // down. That makes OnDefence(false) a usable mark for a decision.
        decisions = enemy->Events().OnDefence().Add([this](bool on) {
            if (!on) decisionTimes.push_back(engine::Time::GameTime() - activatedAt);
        });
        // Hears normal attacks only, as specials are announced by a signal of their own.
        attacks = enemy->PerformedAttack().Add(
            [this](ZanMonster&, ZanMonsterAttack&) { attackTimes.push_back(engine::Time::GameTime() - activatedAt); });
        Frames(1);  // the AI's first frame
    }
    void Activate() {
        player->Target(enemy);
        enemy->Target(player);
        player->Activate();
        enemy->Activate();
        activatedAt = engine::Time::GameTime();
    }

    zan::testing::PlayerProgressConnection progress;
    ZanMonster* player = nullptr;
    ZanMonster* enemy = nullptr;
    ZanAIEnemy* ai = nullptr;
    double activatedAt = 0;
    std::vector<double> decisionTimes, attackTimes;
    // Declared after the vectors, so they disconnect first when the fixture is destroyed and no
    // callback can write to a vector that is gone.
    engine::ScopedConnection decisions, attacks;
};

TEST_F(ZanAIEnemyTest, DecidesEveryIntervalAndAttacksOnceTheCooldownIsOver) {
    Build();
    Frames(30);
    EXPECT_TRUE(decisionTimes.empty()) << "nothing before the monster is activated";
    Activate();
    // Decisions come 0.8 s apart, at about 0.02, 0.83 and 1.65 s. The normal attack is ready after
    // 1 s, which the second just misses, and the special's 8 s are far off.
    Seconds(1.7);
    ASSERT_EQ(decisionTimes.size(), 3u);
    EXPECT_NEAR(decisionTimes[0], 1.0 / 60, 1e-6) << "the first frame after activation";
    EXPECT_NEAR(decisionTimes[1], 0.8 + 2.0 / 60, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(decisionTimes[2], 1.6 + 3.0 / 60, 2.0 / 60 + 1e-6);
    ASSERT_EQ(attackTimes.size(), 1u) << "the 1.6 s decision is the first with the attack ready";
    // Without an animator the attack lands in the same call as the decision, so the two times are
    // exactly equal.
    EXPECT_DOUBLE_EQ(attackTimes[0], decisionTimes[2]);
    EXPECT_FLOAT_EQ(player->CurrentHP(), 990);
}

TEST_F(ZanAIEnemyTest, DecisionsFollowGameTime) {
    Build();
    Activate();
    Frames(1);
    engine::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_EQ(decisionTimes.size(), 1u) << "no decision while the game is paused";
    engine::Time::SetTimeScale(2);
    // Brings the clock to just past 1 s: the 0.83 s decision has come, too early for the attack,
    // and the next is still ahead.
    Seconds(0.5);  // one game second
    EXPECT_EQ(decisionTimes.size(), 2u);
    EXPECT_TRUE(attackTimes.empty());
    // Another 0.8 game seconds, enough to reach the decision at about 1.65 s.
    Seconds(0.4);
    EXPECT_EQ(decisionTimes.size(), 3u);
    EXPECT_EQ(attackTimes.size(), 1u);
}

TEST_F(ZanAIEnemyTest, PrefersTheSpecialAndStartsNothingDuringAnAnimation) {
    Build();
    // Sits on a child object, where the monster still finds it. From here on hits wait for
    // anim.Hit().
    auto& anim = engine::SceneObject::Create("Model", &enemy->Object()).AddComponent<FakeAnimator>();
    Activate();
    Frames(1);  // the first decision: nothing ready
    enemy->NormalAttack().MakeAvailable();
    enemy->SpecialAttack().MakeAvailable();
    // The next timed decision is most of a second away, so this frame adds no call to the log.
    Frames(1);
    ai->Tick(engine::Time::GameTime());
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"defend:off", "special:1.000000", "defend:off"}));
    ai->Tick(engine::Time::GameTime());
    // The fourth call is only the guard going down again.
    EXPECT_EQ(anim.calls.size(), 4u) << "an attack under way: nothing new starts";
    anim.Hit();
    EXPECT_FLOAT_EQ(player->CurrentHP(), 970);
    // The special has just been used and is cooling down, so the normal attack, still ready, is
    // next in line.
    ai->Tick(engine::Time::GameTime());
    ASSERT_GE(anim.calls.size(), 5u);
    EXPECT_EQ(anim.calls[4], "normal:1.000000");
}

TEST_F(ZanAIEnemyTest, EveryDecisionPutsTheGuardDown) {
    Build();
    Activate();
    enemy->Defend(true);
    ai->Tick(engine::Time::GameTime());
    EXPECT_FALSE(enemy->Defending());
}

TEST_F(ZanAIEnemyTest, BlocksNearDefeatOnlyWhenTheGuideAsks) {
    FakeGuide guide;
    Build();
    Activate();
    struct Case {
        bool guards;
        float hp;
        bool blocks;
    };
    // The player's normal attack does 5: two hits from defeat is 10 or less.
    for (Case c : {Case{true, 10, true}, Case{true, 10.5f, false}, Case{true, 4, true}, Case{false, 4, false}}) {
        SCOPED_TRACE(testing::Message() << c.guards << " " << c.hp);
        // Written straight into the fake, without Set, so no watcher is told. The case works only
        // because the answer is asked for at the decision itself.
        guide.answers.enemyGuardsNearDefeat = c.guards;
        // Clears what the case before left, so the guard seen afterwards is this tick's own
        // choice.
        enemy->Defend(false);
        enemy->SetMaxHP(c.hp);
        ai->Tick(engine::Time::GameTime());
        EXPECT_EQ(enemy->Defending(), c.blocks);
    }
}

TEST_F(ZanAIEnemyTest, StaysIdleWhileTheGuideHoldsItAndReportsItsHurtAndAttack) {
    FightGuide::Answers idle;
    idle.enemyMayAct = false;
    idle.enemyHoldWhenHurt = 2;
    FakeGuide guide(idle);
    // As the tutorial does: the first hurt lets the enemy act.
    guide.onReport = [&](FightGuide::Moment m) {
        // This reaction replaces the answers while the hurt is still being reported, and the new
        // ones hold nothing. The 2 s hold checked below therefore has to come from the answers as
        // they stood before.
        if (m == FightGuide::Moment::EnemyHurt) guide.Set({});
    };
    Build();
    EXPECT_FALSE(ai->IsActive());
    Activate();
    Seconds(3);
    EXPECT_TRUE(decisionTimes.empty());
    player->AttackCurrentTarget();  // lands on the enemy
    EXPECT_TRUE(ai->IsActive());
    const double hitAt = engine::Time::GameTime();
    EXPECT_NEAR(ai->NextTick(), hitAt + 2, 1e-9) << "the hurt holds the next decision";
    Seconds(1.9);
    EXPECT_TRUE(decisionTimes.empty());
    Seconds(0.2);
    ASSERT_EQ(decisionTimes.size(), 1u);
    EXPECT_EQ(attackTimes.size(), 1u);
    EXPECT_EQ(guide.moments,
              (std::vector<FightGuide::Moment>{FightGuide::Moment::EnemyHurt, FightGuide::Moment::EnemyAttackStarted}));
    player->NormalAttack().MakeAvailable();
    Frames(1);
    // By now the answers are the defaults, with no hold in them, so the same kind of hit must not
    // move the next decision.
    const double next = ai->NextTick();
    player->AttackCurrentTarget();
    EXPECT_EQ(ai->NextTick(), next) << "a hurt without a hold leaves the decisions alone";
}

TEST_F(ZanAIEnemyTest, AFreeFightReportsNothing) {
    FakeGuide guide({}, /*leads=*/false);
    Build();
    EXPECT_TRUE(ai->IsActive());
    Activate();
    Seconds(1.7);
    player->AttackCurrentTarget();
    EXPECT_EQ(attackTimes.size(), 1u);
    EXPECT_TRUE(guide.moments.empty());
    // No watcher means that the AI did not even subscribe to a guide that does not lead.
    EXPECT_EQ(guide.WatcherCount(), 0u);
}

}  // namespace
