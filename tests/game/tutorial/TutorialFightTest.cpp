// The real tutorial riding along a real fight: the fight's hooks move it on,
// and a tutorial fight decided before the special leaves neither a pause nor
// a state the next fight cannot leave.
#include <gtest/gtest.h>

#include "game/combat/ZanAIEnemy.h"
#include "platform/core/Time.h"
#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/game/ui/UITestSupport.h"

using engine::Time;

namespace zan::testing {
namespace {

class TutorialFightTest : public FightFixture {
protected:
    void SummonInto(bool replay) {
        fight->SetupFightScene(arena, grub, replay);
        fight->StartSummoning();
        token->Complete(ember);
        Seconds(ZanFight::StartDelay + 0.05);
    }
    void DecidedInPreSpecial(bool playerDies) {
        StepTo(FtueState::WaitForBattle);
        SummonInto(true);
        fight->PlayerAttack();
        StepTo(FtueState::WaitForDefend);  // the enemy's first attack came
        fight->PlayerDefend(true);
        ASSERT_EQ(Ftue::State().Value(), FtueState::PreSpecial);
        Seconds(2);
        (playerDies ? Player() : Enemy()).TakeDamage(100000);

        const int endedBefore = ended;
        Seconds(ZanFight::PostBattleDelay + 0.1);
        EXPECT_EQ(ended, endedBefore + 1) << "FightEnded came: the clock ran";
        Seconds(6);
        ASSERT_EQ(Time::TimeScale(), 1.0) << "no pause behind the result screen";
        EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForBattle);

        SummonInto(true);
        EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForAttack) << "the next fight takes the tutorial on";
        EXPECT_TRUE(fight->Active());
        PlayerHits();
        Seconds(1.5);
        EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForEnemy) << "its enemy reports the first hit again";
    }

    FreshTutorial tutorial;
    int ended = 0;
    engine::ScopedConnection endedListener = ZanFight::FightEnded().Add([this](ZanFight&) { ++ended; });
};

TEST_F(TutorialFightTest, AnEnemyBeatenBeforeTheSpecialLeavesNoPauseAndTheNextFightReplaysTheFightSteps) {
    DecidedInPreSpecial(false);
}

TEST_F(TutorialFightTest, APlayerBeatenBeforeTheSpecialLeavesNoPauseAndTheNextFightReplaysTheFightSteps) {
    DecidedInPreSpecial(true);
}

TEST_F(TutorialFightTest, ASummonPastTheTutorialsSignsStillStartsTheTutorialFight) {
    Ftue::Progress();
    Ftue::Progress();  // Summon2: waiting for F, but another pattern summoned
    SummonInto(false);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForAttack);
    PlayerHits();
    Seconds(1.5);
    EXPECT_EQ(Ftue::State().Value(), FtueState::WaitForEnemy) << "the enemy takes part";
}

}  // namespace
}  // namespace zan::testing
