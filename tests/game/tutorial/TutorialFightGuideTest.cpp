/*
 * Checks how the fight guide turns the tutorial's current step into answers for the fight, and the
 * fight's moments into progress of the steps. The tests drive it through FakeTutorialSteps, which
 * holds a settable step, an enabled switch and counters for the calls that reach it. Answers are
 * read through AnswersIn, Now, MayAct and Watch, while Report carries moments the other way. With
 * enabled cleared, the guide is expected to withhold no control and to pass no report on.
 */
#include "game/tutorial/TutorialFightGuide.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/tutorial/FakeTutorialSteps.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using tutorial_test::FakeTutorialSteps;
using Answers = FightGuide::Answers;
using Moment = FightGuide::Moment;

class TutorialFightGuideTest : public EngineTest {};

constexpr FtueState First = FtueState::None;
constexpr FtueState Last = FtueState::TutorialComplete;

// An enumeration has no increment, so the loops count in int and convert here. They rely on the
// steps having consecutive values from None to TutorialComplete.
FtueState Step(int s) { return static_cast<FtueState>(s); }

TEST_F(TutorialFightGuideTest, AnswersFollowTheSteps) {
    for (int s = static_cast<int>(First); s <= static_cast<int>(Last); ++s) {
        const FtueState step = Step(s);
        SCOPED_TRACE(s);
        const Answers a = TutorialFightGuide::AnswersIn(step, true);
        // An order comparison, not a list of steps: a step declared after WaitForEnemy lets the
        // enemy act, so the declaration order of FtueState matters.
        EXPECT_EQ(a.enemyMayAct, step >= FtueState::WaitForEnemy);
        EXPECT_EQ(a.enemyGuardsNearDefeat, step == FtueState::WaitForDefend || step == FtueState::PreSpecial);
        EXPECT_EQ(a.enemyHoldWhenHurt, step == FtueState::PlayerAttacked ? 2.0 : 0.0);
        EXPECT_EQ(a.offersSpecial, step == FtueState::WaitForSpecial);
        EXPECT_EQ(a.finishingSpecial, step == FtueState::Finished);
        EXPECT_EQ(TutorialFightGuide::AnswersIn(step, false), Answers{}) << "a complete tutorial leads nothing";

        FakeTutorialSteps steps(step);
        EXPECT_EQ(steps.guide.Now(), a);
        // Attack is the one control withheld, and just in WaitForSpecial, where the special is on
        // offer. Clearing enabled further down frees it in that step too.
        EXPECT_EQ(steps.guide.MayAct(FightGuide::Control::Attack), step != FtueState::WaitForSpecial);
        EXPECT_TRUE(steps.guide.MayAct(FightGuide::Control::Defend));
        EXPECT_TRUE(steps.guide.MayAct(FightGuide::Control::Special));
        steps.enabled = false;
        EXPECT_TRUE(steps.guide.MayAct(FightGuide::Control::Attack));
        EXPECT_FALSE(steps.guide.Leads());
    }
}

TEST_F(TutorialFightGuideTest, EachMomentMovesOnlyItsOwnStep) {
    struct Case {
        Moment moment;
        FtueState step;  // the one step it moves on
    };
    for (Case c : {Case{Moment::FightStarting, FtueState::WaitForBattle}, Case{Moment::AttackTapped, FtueState::WaitForAttack},
                   Case{Moment::EnemyHurt, FtueState::PlayerAttacked},
                   Case{Moment::EnemyAttackStarted, FtueState::WaitForEnemy},
                   Case{Moment::DefendTapped, FtueState::WaitForDefend},
                   Case{Moment::PlayerSpecialStarted, FtueState::WaitForSpecial},
                   Case{Moment::FinishingBlowArmed, FtueState::Finished}}) {
        for (int s = static_cast<int>(FtueState::Start); s < static_cast<int>(Last); ++s) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(c.moment) << " in " << s);
            FakeTutorialSteps steps(Step(s));
            steps.guide.Report(c.moment);
            EXPECT_EQ(steps.progressCalls, Step(s) == c.step ? 1 : 0);
            steps.enabled = false;
            // The first report may have moved the fake on. Without putting the step back, the
            // second report could miss its own step and the check would pass for the wrong reason.
            steps.state = Step(s);
            steps.guide.Report(c.moment);
            EXPECT_EQ(steps.progressCalls, Step(s) == c.step ? 1 : 0) << "nothing moves once complete";
        }
    }
}

TEST_F(TutorialFightGuideTest, TheFightsStartAndDecisionReachTheSteps) {
    FakeTutorialSteps steps(FtueState::Summon2);
    steps.guide.Report(Moment::FightStarting);
    EXPECT_EQ(steps.fightsStarting, 1);
    steps.guide.Report(Moment::FightDecided);
    EXPECT_EQ(steps.fightsDecided, 1);
    steps.enabled = false;
    steps.guide.Report(Moment::FightStarting);
    steps.guide.Report(Moment::FightDecided);
    EXPECT_EQ(steps.fightsStarting, 1);
    EXPECT_EQ(steps.fightsDecided, 1);
}

TEST_F(TutorialFightGuideTest, AWatcherHearsTheAnswersOfTheStepItIsToldOf) {
    FakeTutorialSteps steps(FtueState::PreSpecial);
    // A watcher before the other moves the steps on while Finished is told.
    // The fake delivers the inner change first; the outer delivery then
    // reaches the later watcher with the steps already past Finished, and it
    // must still carry Finished's answers.
    engine::Subscription mover = steps.guide.Watch([&](const Answers& a) {
        // Watch calls back at once with the answers of PreSpecial, so the condition keeps the
        // mover still until Finished is told.
        if (a.finishingSpecial) steps.Set(FtueState::WaitForMainMenu);
    });
    std::vector<Answers> heard;
    engine::Subscription watcher = steps.guide.Watch([&](const Answers& a) { heard.push_back(a); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].enemyGuardsNearDefeat) << "the current answers at once";
    steps.Set(FtueState::Finished);
    // One call came on subscribing, one for WaitForMainMenu from inside the mover, and one for
    // Finished itself: three in all.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FALSE(heard[1].finishingSpecial) << "WaitForMainMenu";
    EXPECT_TRUE(heard[2].finishingSpecial) << "Finished, although the steps are past it";
    watcher.Dispose();
    steps.Set(FtueState::WaitForSpecial);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace zan::testing
