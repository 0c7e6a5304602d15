/*
 * Runs ad requests against the simulated mediation SDK and checks what comes back through the
 * status callback. Simulated time moves only when a test runs frames or seconds, so each test
 * first waits for an ad to load, shows it, then waits for it to end. The rule behind most tests is
 * that a request reports one status, either inside the call when no ad can be shown or later when
 * the ad ends. The exception is a request whose engine ends first, which reports nothing.
 */
#include "platform/sdk/WendrelMax.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/sdk/AdMediationSdk.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct Reports {
    std::vector<std::string> statuses;
    std::string lastArgs;
    int lastInt = -1;
    WendrelMax::StatusCallback Callback() {
        // Captures this, so the Reports object must stay alive and in place for as long as the
        // request can still report.
        return [this](const std::optional<std::string>& s, const std::string& args, int n) {
            statuses.push_back(s.value_or("<none>"));
            lastArgs = args;
            lastInt = n;
        };
    }
};

class WendrelMaxTest : public zan::testing::EngineTest {
protected:
    void SetUp() override { AdMediationSdk::Configure(settings); }
    void StartAndLoad() {
        WendrelMax::Start();
        // The extra 0.1 s puts the clock past the end of the load instead of exactly on it.
        Seconds(settings.loadSeconds + 0.1);
    }
    AdSimulatorSettings settings;
};

TEST_F(WendrelMaxTest, RewardedReadyAFewSecondsAfterStartAndAgainAfterEachShow) {
    // Start is not called in this test; the ad becomes ready all the same once the load time has
    // passed.
    EXPECT_FALSE(WendrelMax::IsRewardedAdReady());
    Seconds(settings.loadSeconds + 0.1);
    EXPECT_TRUE(WendrelMax::IsRewardedAdReady());

    Reports r;
    WendrelMax::ShowRewarded(r.Callback(), "WinMultiply", 0);
    // Showing uses up the loaded ad, so readiness drops at once and returns only after the ad has
    // ended and another load time has gone by.
    EXPECT_FALSE(WendrelMax::IsRewardedAdReady());
    Seconds(settings.rewardedSeconds + 0.1);
    EXPECT_EQ(r.statuses, std::vector<std::string>{"success"});
    Seconds(settings.loadSeconds + 0.1);
    EXPECT_TRUE(WendrelMax::IsRewardedAdReady());
}

TEST_F(WendrelMaxTest, EveryRequestReportsExactlyOnce) {
    StartAndLoad();
    struct Case {
        const char* what;
        // Each case starts its request and may interfere with it; the waiting and the comparison
        // are shared by the loop below.
        std::function<void(Reports&)> run;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"rewarded watched", [](Reports& r) { WendrelMax::ShowRewarded(r.Callback(), "p", 0); }, {"success"}},
        {"rewarded closed early",
         [this](Reports& r) {
             WendrelMax::ShowRewarded(r.Callback(), "p", 0);
             Frames(2);
             AdMediationSdk::CloseShowingAd();
         },
         {"fail"}},
        {"interstitial", [](Reports& r) { WendrelMax::ShowInterstitial(r.Callback(), "p", 0); }, {"success"}},
        {"interstitial fails to display",
         [this](Reports& r) {
             // Changes a copy and applies it for the one frame in which the ad tries to display,
             // then puts the fixture's settings back so that the following cases are not affected.
             auto s = settings;
             s.displayFailShare = 1;
             AdMediationSdk::Configure(s);
             WendrelMax::ShowInterstitial(r.Callback(), "p", 0);
             Frames(1);
             AdMediationSdk::Configure(settings);
         },
         {"fail"}},
    };
    for (const auto& c : cases) {
        Seconds(settings.loadSeconds + 0.1);  // both kinds loaded again
        Reports r;
        c.run(r);
        // Waits longer than the ad and the next load together, so a late second report would land
        // in r before the comparison. Comparing the whole vector catches a missing report as well
        // as a doubled one.
        Seconds(settings.rewardedSeconds + settings.loadSeconds + 1);
        EXPECT_EQ(r.statuses, c.expected) << c.what;
    }
}

TEST_F(WendrelMaxTest, NotReadyFailsInsideTheCall) {
    // Nothing has been loaded, so both calls report before they return, handing back the caller's
    // own string and number.
    Reports rewarded, interstitial;
    WendrelMax::ShowRewarded(rewarded.Callback(), "RetryFailedFight", 7);
    WendrelMax::ShowInterstitial(interstitial.Callback(), "LevelFail", 3);
    EXPECT_EQ(rewarded.statuses, std::vector<std::string>{"fail"});
    EXPECT_EQ(rewarded.lastArgs, "RetryFailedFight");
    EXPECT_EQ(rewarded.lastInt, 7);
    EXPECT_EQ(interstitial.statuses, std::vector<std::string>{"fail"});
    // Gives a delayed duplicate time to arrive; the counts must still be 1.
    Seconds(10);
    EXPECT_EQ(rewarded.statuses.size(), 1u);
    EXPECT_EQ(interstitial.statuses.size(), 1u);
}

TEST_F(WendrelMaxTest, SecondRequestWhileAnAdIsOnScreenFailsAloneAndFirstStillEnds) {
    StartAndLoad();
    Reports first, second;
    WendrelMax::ShowRewarded(first.Callback(), "a", 0);
    // The ad on screen blocks the other kind too: the interstitial fails inside the call, and the
    // rewarded ad goes on to its own success.
    WendrelMax::ShowInterstitial(second.Callback(), "b", 0);
    EXPECT_EQ(second.statuses, std::vector<std::string>{"fail"});
    Seconds(settings.rewardedSeconds + 0.2);
    EXPECT_EQ(first.statuses, std::vector<std::string>{"success"});
}

TEST_F(WendrelMaxTest, ARequestPendingWhenItsEngineEndsIsNeverReported) {
    StartAndLoad();
    Reports r;
    WendrelMax::ShowRewarded(r.Callback(), "p", 0);
    // Two frames bring the ad onto the screen, so the engine is ended with a request really under
    // way.
    Frames(2);
    ASSERT_TRUE(AdMediationSdk::IsShowingAd());

    RestartEngine();
    AdMediationSdk::Configure(settings);
    EXPECT_FALSE(AdMediationSdk::IsShowingAd()) << "the new engine's SDK has no ad on screen";
    EXPECT_FALSE(WendrelMax::IsRewardedAdReady()) << "it starts and loads again";
    // Long enough for the old ad to have finished and for the new engine to have loaded one. The
    // empty list shows that the old request was dropped, and the same r can then serve a new
    // request.
    Seconds(settings.rewardedSeconds + settings.loadSeconds + 1);
    EXPECT_TRUE(r.statuses.empty());
    WendrelMax::ShowRewarded(r.Callback(), "q", 0);
    Seconds(settings.rewardedSeconds + 0.2);
    EXPECT_EQ(r.statuses, std::vector<std::string>{"success"}) << "and serves requests of its own";
}

TEST_F(WendrelMaxTest, AdsRunWhileTheGameIsPaused) {
    // Set before loading, so the load and the ad itself both have to run with the game clock
    // stopped.
    Eng().SetTimeScale(0);
    StartAndLoad();
    Reports r;
    WendrelMax::ShowRewarded(r.Callback(), "p", 0);
    Seconds(settings.rewardedSeconds + 0.2);
    EXPECT_EQ(r.statuses, std::vector<std::string>{"success"});
}

TEST_F(WendrelMaxTest, FailedLoadsAreRetried) {
    settings.readiness = AdSimulatorSettings::Readiness::NeverReady;
    AdMediationSdk::Configure(settings);
    int failures = 0;
    WendrelMax::Start();
    // Declared after failures, so it is destroyed first and the lambda's reference stays valid
    // while the connection lasts.
    ScopedConnection c =
        AdMediationSdk::RewardedEvents().LoadFailed().Add([&](const std::string&, AdErrorInfo) { ++failures; });
    // With load time L and retry pause R, attempts fail at L, 2L+R and 3L+2R. The fourth would
    // fail at 4L+3R, which is L after the three full rounds, so the extra 0.5 s stays clear of it
    // as long as L is longer than that.
    Seconds(3 * (settings.loadSeconds + WendrelMax::RetrySeconds) + 0.5);
    EXPECT_EQ(failures, 3);

    settings.readiness = AdSimulatorSettings::Readiness::Simulated;
    AdMediationSdk::Configure(settings);
    Seconds(settings.loadSeconds + WendrelMax::RetrySeconds + 0.5);
    EXPECT_TRUE(WendrelMax::IsRewardedAdReady());
}

TEST_F(WendrelMaxTest, NeverLogsItsSecrets) {
    // Opened before the start so that lines logged while starting and loading are searched too,
    // not just those of the show.
    LogCapture log;
    StartAndLoad();
    Reports r;
    WendrelMax::ShowRewarded(r.Callback(), "p", 0);
    Seconds(10);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("local-wendrel"), std::string::npos) << line.text;
    }
}

}  // namespace
