/*
 * Checks that the component starts the mediation SDK and then keeps interstitial, rewarded and
 * banner ads coming: it loads them after initialisation, loads again after a close or a failed
 * display, and retries failed loads with a growing delay. A test adds the component through
 * AddAndStart, moves time past the load or the length of the ad, and reads the log, the SDK's
 * state and the component's own counters. Settings for the simulator have to be passed to
 * Configure before the step they should affect.
 */
#include "services/ads/InitMax.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "tests/support/TestEngine.h"

using engine::AdMediationSdk;
using engine::AdSimulatorSettings;

namespace {

class InitMaxTest : public zan::testing::EngineTest {
protected:
    void SetUp() override { AdMediationSdk::Configure(sim); }
    // The load time is not waited out here, so with the default settings the ads are requested but
    // not ready when this returns.
    InitMax& AddAndStart() {
        auto& max = engine::SceneObject::Create("Ads").AddComponent<InitMax>();
        Frames(2);  // first frame, then the SDK reports it is initialised
        return max;
    }
    AdSimulatorSettings sim;
};

TEST_F(InitMaxTest, SetsUpEveryKindAfterInitialisation) {
    engine::LogCapture log;
    InitMax& max = AddAndStart();
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    EXPECT_TRUE(AdMediationSdk::HasSdkKey());
    EXPECT_TRUE(log.Contains("Ad mediation SDK initialized"));
    EXPECT_EQ(max.Object().GetScene(), &Eng().Scenes().PersistentScene()) << "kept across scene loads";
    EXPECT_FALSE(AdMediationSdk::IsBannerShowing(max.BannerAdUnitId)) << "the set-up does not show the banner";

    Seconds(sim.loadSeconds + 0.1);
    EXPECT_TRUE(log.Contains("Interstitial loaded"));
    EXPECT_TRUE(log.Contains("Rewarded ad loaded"));
    EXPECT_TRUE(log.Contains("Banner ad loaded"));
    // The capture began before the component was added, so its start-up lines are searched too.
    // The SDK key and the ad unit ids must not appear in the text of any line.
    for (const auto& line : log.Lines())
        for (const auto* secret : {&max.MaxSdkKey, &max.RewardedAdUnitId, &max.InterstitialAdUnitId, &max.BannerAdUnitId})
            EXPECT_EQ(line.text.find(*secret), std::string::npos) << line.text;
}

TEST_F(InitMaxTest, RetryDelaysDoubleUpTo64Seconds) {
    // The delay is 2 to the power of the attempt, with the power held at 6: attempt 3 waits 8 s,
    // attempts 6 and 7 both wait 64 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(InitMax::RetryDelaySeconds(n), expected[n - 1]) << n;

    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    sim.loadSeconds = 0;  // each load fails on the next frame
    AdMediationSdk::Configure(sim);
    engine::LogCapture log;
    InitMax& max = AddAndStart();
    std::vector<double> failedAt;
    // The handler has to be in place before the first failure. Missing it would shift the list by
    // one, and the first gap would be 4 s instead of the expected 2 s.
    engine::ScopedConnection c = AdMediationSdk::InterstitialEvents().LoadFailed().Add(
        [&](const std::string& unit, engine::AdErrorInfo) {
            if (unit == max.InterstitialAdUnitId) failedAt.push_back(Eng().GameTime());
        });
    // The seven expected delays add up to 190 s, so 200 s is enough for the eight failures needed
    // to measure seven gaps.
    Seconds(200);
    ASSERT_GE(failedAt.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        double gap = failedAt[i + 1] - failedAt[i];
        EXPECT_GE(gap, expected[i] - 1e-6) << "retry " << i + 1;
        // A gap may run slightly over, since the retry and the failing load fall on frames.
        EXPECT_LE(gap, expected[i] + 0.05) << "retry " << i + 1;
    }
    EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: NoFill"));
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load with error code: NoFill"));
    EXPECT_TRUE(log.Contains("Banner ad failed to load with error code: NoFill"));
    EXPECT_GE(max.rewardedRetryAttempt, 7);

    // A successful load resets the counter.
    sim.readiness = AdSimulatorSettings::Readiness::Simulated;
    AdMediationSdk::Configure(sim);
    // The eighth failure comes near 190 s and its retry near 254 s. Waiting 65 s from about 200 s
    // goes past the longest possible delay, so both kinds get their successful load.
    Seconds(65);
    EXPECT_EQ(max.interstitialRetryAttempt, 0);
    EXPECT_EQ(max.rewardedRetryAttempt, 0);
}

TEST_F(InitMaxTest, ShowsReloadAfterClosingAndLogTheirEvents) {
    InitMax& max = AddAndStart();
    engine::LogCapture log;
    // Asked for before the load time has passed, both kinds report that they are not ready instead
    // of showing.
    max.ShowRewardedAd();
    max.ShowInterstitial();
    EXPECT_TRUE(log.Contains("Ad not ready"));
    EXPECT_TRUE(log.Contains("interstitial not ready"));

    Seconds(sim.loadSeconds + 0.1);
    max.ShowRewardedAd();
    Frames(1);
    AdMediationSdk::ClickShowingAd();
    Seconds(sim.rewardedSeconds + 0.1);
    for (const char* text : {"Rewarded ad displayed", "Rewarded ad revenue paid", "Rewarded ad clicked",
                             "Rewarded ad received reward", "Rewarded ad dismissed"})
        EXPECT_TRUE(log.Contains(text)) << text;
    // The shown ad is used up. The next one is requested on closing and needs the full load time
    // again before it is ready.
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady(max.RewardedAdUnitId));
    Seconds(sim.loadSeconds + 0.1);
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady(max.RewardedAdUnitId)) << "the next ad loads after the close";

    max.ShowInterstitial();
    Frames(1);
    // An interstitial closed by hand triggers the reload just as one that ran its course would.
    AdMediationSdk::CloseShowingAd();
    EXPECT_TRUE(log.Contains("Interstitial revenue paid"));
    EXPECT_TRUE(log.Contains("Interstitial dismissed"));
    Seconds(sim.loadSeconds + 0.1);
    EXPECT_TRUE(AdMediationSdk::IsInterstitialReady(max.InterstitialAdUnitId));
}

TEST_F(InitMaxTest, DisplayFailureLoadsTheNextAd) {
    InitMax& max = AddAndStart();
    Seconds(sim.loadSeconds + 0.1);
    // Set after the load has finished, so the ad is ready and it is the display that fails. The
    // component must treat this like a close and load again, or no interstitial would be ready
    // afterwards.
    sim.displayFailShare = 1;
    AdMediationSdk::Configure(sim);
    engine::LogCapture log;
    max.ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(log.Contains("Interstitial failed to display with error code: DisplayFailed"));
    Seconds(sim.loadSeconds + 0.1);
    EXPECT_TRUE(AdMediationSdk::IsInterstitialReady(max.InterstitialAdUnitId));
}

TEST_F(InitMaxTest, ToggleBannerVisibility) {
    InitMax& max = AddAndStart();
    // Toggled before the load time has passed. The component's flag and the SDK's state are
    // checked as a pair because the next toggle has to start from the right one.
    max.ToggleBannerVisibility();
    EXPECT_TRUE(max.isBannerShowing);
    EXPECT_TRUE(AdMediationSdk::IsBannerShowing(max.BannerAdUnitId));
    max.ToggleBannerVisibility();
    EXPECT_FALSE(max.isBannerShowing);
    EXPECT_FALSE(AdMediationSdk::IsBannerShowing(max.BannerAdUnitId));
}

TEST_F(InitMaxTest, IgnoresOtherUsersAdUnits) {
    InitMax& max = AddAndStart();
    Seconds(sim.loadSeconds + 0.1);
    engine::LogCapture log;
    // The component's own interstitial has loaded by now, so the failure that follows belongs to
    // the foreign unit. The load events are shared by all ad units, and the handlers must compare
    // the unit id, or they would log this failure and count a retry.
    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    AdMediationSdk::Configure(sim);
    AdMediationSdk::LoadInterstitial("someone-else");
    Seconds(sim.loadSeconds + 0.1);
    EXPECT_FALSE(log.Contains("Interstitial failed to load"));
    EXPECT_EQ(max.interstitialRetryAttempt, 0);
}

}  // namespace
