/*
 * Plays a won fight through to the win screen and checks what it pays, shows and saves, with and
 * without the multiplier ad. The player starts with 200 coins and the first fight earns 286, so a
 * plain win saves 486 and a watched ad brings that to 1058. The tests tap the authored buttons,
 * step time with Seconds and Frames, and read the total from the saved file, while CoinText gives
 * only the coins won in this fight.
 */
#include "game/ui/WinUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/locale/Localization.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class WinUITest : public ScreensFixture {
protected:
    // Played from the intro through a won first fight to the win screen.
    void ToWinScreen() {
        Build();
        // TapControl fails on a button that is not interactable yet, so the intro gets time before
        // the tap.
        Seconds(0.6);
        TapControl("PlayButton");
        WinFight();
        Seconds(0.5);
    }
    std::string CoinText() const { return win->moneyField->GetText(); }
};

TEST_F(WinUITest, AWinPaysTheFightsCoinsAndRecordsTheLevel) {
    ToWinScreen();
    ASSERT_TRUE(win->IsShown());
    EXPECT_EQ(fight->Specs()->Reward.Coins, 286);
    EXPECT_EQ(win->money, 286);
    EXPECT_EQ(CoinText(), "286");
    EXPECT_EQ(Saved(SavedKeys::Money), "486");
    EXPECT_EQ(Saved(SavedKeys::CurrentLevel), "0");
    Seconds(2);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_TRUE(Shown("MultiplyButton")) << "an ad is ready";
}

// The win screen shows the beaten kind, and the won coins fly from the earned
// amount into the screen's counter, which counts up as they land.
TEST_F(WinUITest, TheBeatenMonsterShowsAndTheCoinsFlyIntoTheCounter) {
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    Summon();
    fight->Fighters().second->TakeDamage(1000);
    // WinFight would wait 0.5 s past the delay. Only 0.05 s is used here, to catch the counter
    // before the first coin takes off.
    Seconds(ZanFight::PostBattleDelay + 0.05);  // the screen has just come
    ASSERT_TRUE(win->IsShown());
    ASSERT_TRUE(win->_monsterStage && win->_coinFlight && win->_coinCounter);
    ASSERT_NE(win->_monsterStage->Shown(), nullptr);
    EXPECT_EQ(win->_monsterStage->ShownKind(), fight->Specs()->EnemyTemplate.Path());
    auto counted = [&] { return win->_coinCounter->Shown(); };
    auto flying = [&] {
        int n = 0;
        // Adds 1 for each flyer that exists and is active, so empty slots and landed coins count
        // as 0.
        for (const auto& f : win->_coinFlight->_flyers) n += f && f->Object().ActiveInHierarchy();
        return n;
    };
    EXPECT_EQ(counted(), 200) << "the counter starts from the coins before the win";
    EXPECT_EQ(flying(), 0);
    // Just after the flight delay coins are in the air but none has arrived, which pins the
    // counter at its old amount.
    Seconds(win->_coinFlightDelay + 0.1);
    EXPECT_GT(flying(), 0) << "the coins are on their way";
    EXPECT_EQ(counted(), 200) << "none landed yet";
    // The counter needs its own counting time after the last coin lands, so both times are added
    // before 200 + 286 = 486 is expected.
    Seconds(win->_coinFlight->LastLanding() + win->_coinCounter->_countSeconds + 0.2);
    EXPECT_EQ(flying(), 0) << "every coin landed";
    EXPECT_EQ(counted(), 486);
}

TEST_F(WinUITest, WhileNoAdIsReadyTheMultiplierSaysItIsLoadingAndWorksOnceOneIs) {
    // Set before the win screen appears, so the screen opens with no ad ready.
    sim.readiness = engine::AdSimulatorSettings::Readiness::NeverReady;
    engine::AdMediationSdk::Configure(sim);
    ToWinScreen();
    Seconds(2);
    // Shown is false for a hidden button as well as a disabled one, so the active state and the
    // scale are checked first to prove that the button is visible but disabled.
    ASSERT_TRUE(win->multiplyButton->Object().ActiveInHierarchy());
    EXPECT_GT(win->multiplyButton->GetTransform().LocalScale().x, 0.9f) << "the button is on screen";
    EXPECT_FALSE(Shown("MultiplyButton"));
    EXPECT_EQ(win->_multiplyLabel->GetText(), "x3 COINS  (loading...)");

    sim.readiness = engine::AdSimulatorSettings::Readiness::AlwaysReady;
    engine::AdMediationSdk::Configure(sim);
    Frames(2);
    EXPECT_TRUE(Shown("MultiplyButton"));
    EXPECT_EQ(win->_multiplyLabel->GetText(), "x3 COINS  (watch ad)");
    TapControl("MultiplyButton");
    EXPECT_TRUE(win->RewardedInProgress());
}

TEST_F(WinUITest, TheMultiplierAdTriplesTheRewardInAll) {
    ToWinScreen();
    Seconds(2);
    TapControl("MultiplyButton");
    EXPECT_TRUE(win->RewardedInProgress());
    Frames(2);
    EXPECT_TRUE(adScreen->Visible()) << "the test ad is on screen";
    win->WatchAd();  // tapping again while it runs does nothing
    Seconds(sim.rewardedSeconds + 0.2);
    EXPECT_FALSE(adScreen->Visible());
    EXPECT_FALSE(win->RewardedInProgress());
    EXPECT_TRUE(win->multiplied);
    // The win itself has already paid 286, so the ad adds only the missing 572: 200 + 286 + 572 =
    // 1058.
    EXPECT_EQ(Saved(SavedKeys::Money), std::to_string(200 + 3 * 286));
    EXPECT_EQ(CoinText(), "858");
    EXPECT_EQ(win->multiplyButton->GetTransform().LocalScale(), Vec3::Zero()) << "gone at once";
    Seconds(1);
    EXPECT_FALSE(Shown("MultiplyButton"));
}

// A reward at the top of the range (a table with a huge attack speed gives
// one) stops the coins at the limit, also when the ad multiplies it.
TEST_F(WinUITest, AHugeRewardAndItsMultiplierStopAtTheCoinLimit) {
    constexpr int max = std::numeric_limits<int>::max();
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    // Has to be set before the fight is won, because the win screen pays from these specs. With
    // the 200 coins already owned the sum would pass the limit by 100, and tripling the reward
    // would pass it again.
    fight->Specs()->Reward.Coins = max - 100;
    WinFight();
    Seconds(2.5);
    EXPECT_EQ(Saved(SavedKeys::Money), std::to_string(max));
    TapControl("MultiplyButton");
    Seconds(sim.rewardedSeconds + 0.2);
    ASSERT_TRUE(win->multiplied);
    EXPECT_EQ(Saved(SavedKeys::Money), std::to_string(max));
    EXPECT_EQ(CoinText(), "2,147,483,647");
}

TEST_F(WinUITest, AClosedMultiplierAdPaysNothingAndCanBeTriedAgain) {
    ToWinScreen();
    Seconds(2);
    TapControl("MultiplyButton");
    Frames(2);
    // Closing the ad before its end gives no reward, and the multiplier must stay usable for a
    // second attempt.
    TapControl("AdCloseButton");
    EXPECT_FALSE(win->RewardedInProgress());
    EXPECT_FALSE(win->multiplied);
    EXPECT_EQ(Saved(SavedKeys::Money), "486");
    EXPECT_EQ(CoinText(), "286");
    Seconds(1);
    TapControl("MultiplyButton");
    EXPECT_TRUE(win->RewardedInProgress());
}

TEST_F(WinUITest, NextStartsTheLevelsNextFightAndItsWinPaysAgain) {
    ToWinScreen();
    Seconds(2);
    int before = summons;
    TapControl("NextButton");
    Frames(2);  // behind the interstitial, once it is displayed
    EXPECT_EQ(summons, before + 1) << "the second fight of the level starts";
    Seconds(0.4);
    EXPECT_FALSE(win->Object().ActiveSelf());
    // Called directly, because a tap cannot reach a screen that is no longer active.
    win->OnClick();  // a late second tap starts nothing more
    EXPECT_EQ(summons, before + 1);
    WinFight();
    Seconds(0.5);
    EXPECT_TRUE(win->IsShown());
    EXPECT_FALSE(win->multiplied) << "the multiplier works again on each showing";
    // Both wins add up on top of the starting 200, the second with its own fight's reward.
    EXPECT_EQ(Saved(SavedKeys::Money), std::to_string(200 + 286 + fight->Specs()->Reward.Coins));
}

TEST_F(WinUITest, AnInterstitialGoesBeforeTheNextFight) {
    ToWinScreen();
    Seconds(2);
    int before = summons;
    TapControl("NextButton");
    EXPECT_TRUE(AdMediationSdk::IsShowingAd());
    EXPECT_EQ(summons, before) << "the game goes on once the ad is displayed";
    // These two frames display the ad, and the fight is requested at that point, while the ad is
    // still open and before its close button is tapped.
    Frames(2);
    EXPECT_TRUE(adScreen->Visible());
    EXPECT_EQ(summons, before + 1);
    TapControl("AdCloseButton");
    EXPECT_FALSE(adScreen->Visible());
}

// What the screens show is what the logic paid, in every language: the
// digits of each coin text, read back, are the amount.
TEST_F(WinUITest, TheShownCoinsAreTheAmountsTheLogicComputesInEveryLanguage) {
    // Keeps only the digits, so "370,368" reads back as 370368 whatever separators the language
    // uses. A text without digits gives -1, which cannot match an amount of coins.
    auto amount = [](const std::string& shown) {
        std::string digits;
        for (char c : shown)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1LL : std::stoll(digits);
    };
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    // Large enough to need digit grouping both before and after the tripling to 370368.
    fight->Specs()->Reward.Coins = 123456;
    WinFight();
    Seconds(2.5);
    TapControl("MultiplyButton");
    Seconds(sim.rewardedSeconds + 0.2);
    ASSERT_TRUE(win->multiplied);
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        // The screens are already built when the language changes and no frame runs before the
        // checks, so their texts must be right at once.
        Localization::SetLanguage(language);
        EXPECT_EQ(amount(CoinText()), 3LL * 123456) << CoinText();
        EXPECT_EQ(amount(intro->moneyField->text->GetText()), ZanPlayerData::Money()) << intro->moneyField->text->GetText();
        EXPECT_EQ(CoinText().find_first_of("$Y"), std::string::npos) << "the coin icon, no currency letter";
    }
}

}  // namespace
}  // namespace zan::testing
