#include "game/ui/ScreenAdFlow.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/ZanPlayerData.h"
#include "game/ui/FailUI.h"
#include "game/ui/WinUI.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class ScreenAdFlowTest : public ScreensFixture {
protected:
    void ToEndScreen(bool won) {
        Build();
        Seconds(0.6);
        TapControl("PlayButton");
        if (won) WinFight();
        else LoseFight();
        Seconds(2.5);
    }
    void DestroyDuringTheAdThenFinishIt(bool won, const char* adButton) {
        ToEndScreen(won);
        GameModeUIView* screen = won ? static_cast<GameModeUIView*>(win) : fail;
        ASSERT_TRUE(screen->IsShown());
        TapControl(adButton);
        Frames(2);
        ASSERT_TRUE(AdMediationSdk::IsShowingAd());
        const int money = ZanPlayerData::Money();
        const int summonsBefore = summons;

        Destroy(&screen->Object());
        Frames(1);
        win = nullptr;
        fail = nullptr;
        AdMediationSdk::CompleteShowingAd();  // watched to the end: a reward is due
        Frames(2);
        EXPECT_FALSE(AdMediationSdk::IsShowingAd());
        EXPECT_EQ(ZanPlayerData::Money(), money) << "nothing paid";
        EXPECT_EQ(summons, summonsBefore) << "no fight started";
    }
};

// The ad outlives the screen that asked for it: when it ends, nothing of the
// gone screen may run (under ASan a stale `this` is a use after free).
TEST_F(ScreenAdFlowTest, AWinScreenDestroyedDuringItsAdIsNeitherPaidNorShown) {
    DestroyDuringTheAdThenFinishIt(true, "MultiplyButton");
}

TEST_F(ScreenAdFlowTest, AFailScreenDestroyedDuringItsAdIsNeitherPaidNorShown) {
    DestroyDuringTheAdThenFinishIt(false, "RetryAdButton");
}

TEST_F(ScreenAdFlowTest, OnceTheWinScreenMovesOnItOffersNoMultiplierAd) {
    ToEndScreen(true);
    TapControl("NextButton");
    ASSERT_TRUE(AdMediationSdk::IsShowingAd()) << "the interstitial";
    win->WatchAd();
    EXPECT_FALSE(win->RewardedInProgress());
    Frames(2);
    EXPECT_EQ(Saved(SavedKeys::Money), "486") << "only the fight's own coins";
}

}  // namespace
}  // namespace zan::testing
