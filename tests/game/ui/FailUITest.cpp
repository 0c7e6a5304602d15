/*
 * Plays a fight to a loss and checks what the fail screen offers: a plain retry that goes back
 * through the intro, or a rewarded ad that restarts the same fight directly. The tests tell the
 * two apart by counting summons and intros.
 */
#include "game/ui/FailUI.h"

#include <gtest/gtest.h>

#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class FailUITest : public ScreensFixture {
protected:
    // The waits let the intro finish opening before Play is tapped, and let the fail screen arrive
    // after the loss.
    void ToFailScreen() {
        Build();
        Seconds(0.6);
        TapControl("PlayButton");
        LoseFight();
        Seconds(2);
    }
};

TEST_F(FailUITest, ALossShowsTheFailScreenAndRecordsNothing) {
    ToFailScreen();
    EXPECT_TRUE(fail->IsShown());
    EXPECT_FALSE(win->IsShown());
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_TRUE(Shown("RetryAdButton"));
    // No saved level file may exist after a loss.
    EXPECT_FALSE(Storage::FileExists(DataDir() + "/save3/" + SavedKeys::CurrentLevel));
}

TEST_F(FailUITest, TheRetryAdReplaysTheLostFightAtOnce) {
    ToFailScreen();
    // Reaching the fail screen has already used one intro and one summon, so the counts are
    // compared with their values here and not with zero.
    int summonsBefore = summons, introsBefore = intros;
    TapControl("RetryAdButton");
    EXPECT_TRUE(fail->RewardedInProgress());
    // Waits out the simulated ad plus a small margin, since the reward comes only when it has run
    // to its end.
    Seconds(sim.rewardedSeconds + 0.2);
    EXPECT_FALSE(fail->RewardedInProgress());
    EXPECT_EQ(summons, summonsBefore + 1) << "the same fight, summoning again";
    EXPECT_EQ(intros, introsBefore) << "without the intro screen";
    EXPECT_EQ(levels->CurrentFight(), 0);
    Seconds(0.4);
    EXPECT_FALSE(fail->Object().ActiveSelf());
}

TEST_F(FailUITest, AClosedRetryAdLeavesTheScreenAsItWas) {
    ToFailScreen();
    int summonsBefore = summons;
    TapControl("RetryAdButton");
    // Gives the ad time to appear, so that its close button is there to tap.
    Frames(2);
    TapControl("AdCloseButton");
    EXPECT_FALSE(fail->RewardedInProgress());
    EXPECT_EQ(summons, summonsBefore);
    EXPECT_TRUE(fail->IsShown());
    EXPECT_TRUE(Shown("RetryAdButton")) << "it can be tried again";
}

TEST_F(FailUITest, RetryRestartsTheLevelBehindTheIntroScreen) {
    tutorialEnabled = true;  // no interstitial in the way
    ToFailScreen();
    int introsBefore = intros, summonsBefore = summons;
    TapControl("RetryButton");
    EXPECT_EQ(intros, introsBefore + 1);
    EXPECT_EQ(summons, summonsBefore) << "the level waits on the intro screen";
    // Covers the fail screen's closing animation, after which its object is inactive.
    Seconds(0.4);
    EXPECT_FALSE(fail->Object().ActiveSelf());
    EXPECT_TRUE(intro->IsShown());
    TapControl("PlayButton");
    EXPECT_EQ(summons, summonsBefore + 1);
    EXPECT_EQ(levels->CurrentFight(), 0);
}

}  // namespace
}  // namespace zan::testing
