/*
 * Drives the simulated ad SDK through its static calls and compares the events it raises with
 * expected lists. The usual path is to configure, initialise, let a frame pass, load, wait out the
 * load time and then show. Frames and Seconds move the engine's clock, so no test really waits. A
 * Recorder turns the events of one ad kind into text lines, which makes both their order and their
 * number checkable. Initialisation belongs to the engine, and restarting the engine undoes it.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <gtest/gtest.h>

#include "platform/sdk/WendrelMax.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Records the events of one ad kind as "Name:unit" lines.
struct Recorder {
    std::vector<std::string> lines;
    // The handlers hold a pointer to this Recorder, so it must stay where it was built. The
    // connections are declared after `lines` and so end before it is destroyed.
    std::vector<ScopedConnection> c;
    explicit Recorder(AdUnitEvents& e) {
        auto add = [this](Event<std::string>& ev, std::string name) {
            c.emplace_back(ev.Add([this, name](const std::string& u) { lines.push_back(name + ":" + u); }));
        };
        auto addError = [this](Event<std::string, AdErrorInfo>& ev, std::string name) {
            // Failures get a third part with the name of the error code, as in
            // "LoadFailed:r:NoFill".
            c.emplace_back(ev.Add([this, name](const std::string& u, AdErrorInfo info) {
                lines.push_back(name + ":" + u + ":" + AdErrorCodeName(info.code));
            }));
        };
        add(e.Loaded(), "Loaded");
        addError(e.LoadFailed(), "LoadFailed");
        addError(e.DisplayFailed(), "DisplayFailed");
        add(e.Displayed(), "Displayed");
        add(e.Clicked(), "Clicked");
        add(e.Hidden(), "Hidden");
        add(e.RewardReceived(), "RewardReceived");
        add(e.RevenuePaid(), "RevenuePaid");
    }
};

class AdMediationSdkTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        AdMediationSdk::Configure(settings);
        AdMediationSdk::InitializeSdk();
        // Initialisation completes on the next frame, so without this the tests would start with
        // an SDK that refuses loads.
        Frames(1);
    }
    AdSimulatorSettings settings;  // defaults: loads take 3 s, never fail
};

TEST_F(AdMediationSdkTest, InitialisesOnTheNextFrame) {
    RestartEngine();  // a new engine's SDK is not initialised
    int raised = 0;
    ScopedConnection c = AdMediationSdk::SdkInitialized().Add([&] { ++raised; });
    AdMediationSdk::InitializeSdk();
    // The second call comes while the first is still pending and must not raise the event again.
    AdMediationSdk::InitializeSdk();
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    Frames(2);
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST_F(AdMediationSdkTest, LoadTakesItsTimeOnTheRealClockAndShowPlaysToTheEnd) {
    Recorder rec(AdMediationSdk::RewardedEvents());
    // Stops game time, so the load and the ad below can only advance on the real clock.
    Eng().SetTimeScale(0);
    AdMediationSdk::LoadRewardedAd("r");
    // The load takes 3 s: at 2.9 s it is not ready yet, and at 3.1 s it is.
    Seconds(2.9);
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady("r"));
    Seconds(0.2);
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady("r"));

    AdMediationSdk::ShowRewardedAd("r", "LevelWin");
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady("r")) << "a shown ad is used up";
    EXPECT_TRUE(AdMediationSdk::IsShowingAd());
    EXPECT_EQ(AdMediationSdk::ShowingPlacement(), "LevelWin");
    Frames(1);
    // After one frame to start, the ad is still showing at 4.9 s and gone at 5.1 s.
    Seconds(4.9);
    EXPECT_TRUE(AdMediationSdk::IsShowingAd());
    Seconds(0.2);
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());
    // The reward comes before the ad is hidden, so a Hidden handler can already know whether it
    // was earned.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"Loaded:r", "Displayed:r", "RevenuePaid:r", "RewardReceived:r",
                                                  "Hidden:r"}));
}

TEST_F(AdMediationSdkTest, RefusedAndFailedShows) {
    Recorder rec(AdMediationSdk::InterstitialEvents());
    AdMediationSdk::ShowInterstitial("i");
    EXPECT_EQ(rec.lines, std::vector<std::string>{"DisplayFailed:i:AdNotReady"}) << "refused inside the call";

    AdMediationSdk::LoadInterstitial("i");
    AdMediationSdk::LoadInterstitial("j");
    // The two loads run side by side, so 3.1 s is enough for both.
    Seconds(3.1);
    AdMediationSdk::ShowInterstitial("i");
    AdMediationSdk::ShowInterstitial("j");
    EXPECT_EQ(rec.lines.back(), "DisplayFailed:j:AdAlreadyShowing");
    EXPECT_TRUE(AdMediationSdk::IsInterstitialReady("j")) << "a refused show does not use the ad up";

    // Ends the ad on show, which would otherwise get "j" refused again before it reached the
    // display failure.
    AdMediationSdk::CloseShowingAd();
    // A share of 1 makes the show fail, whatever the draw.
    settings.displayFailShare = 1;
    AdMediationSdk::Configure(settings);
    rec.lines.clear();
    AdMediationSdk::ShowInterstitial("j");
    // A refusal is reported inside the call, but a failed display only on the next frame, so the
    // list is still empty here.
    EXPECT_TRUE(rec.lines.empty());
    Frames(1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"DisplayFailed:j:DisplayFailed"});
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());
}

TEST_F(AdMediationSdkTest, ClosingEarlyGivesNoReward) {
    // In this mode the ad counts as ready without any load call.
    settings.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
    AdMediationSdk::Configure(settings);
    Recorder rec(AdMediationSdk::RewardedEvents());
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady("r"));
    AdMediationSdk::ShowRewardedAd("r");
    // The ad is displayed on this frame, so the click and the close meet an ad that is really on
    // the screen.
    Frames(1);
    AdMediationSdk::ClickShowingAd();
    AdMediationSdk::CloseShowingAd();
    // Runs past the ad's full length, so a reward still pending after the close would show up in
    // the list.
    Seconds(6);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"Displayed:r", "RevenuePaid:r", "Clicked:r", "Hidden:r"}));
}

TEST_F(AdMediationSdkTest, ReadinessSettings) {
    settings.readiness = AdSimulatorSettings::Readiness::NeverReady;
    AdMediationSdk::Configure(settings);
    Recorder rec(AdMediationSdk::RewardedEvents());
    AdMediationSdk::LoadRewardedAd("r");
    // The load does not fail at once but after its normal 3 s.
    Seconds(3.1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"LoadFailed:r:NoFill"});
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady("r"));

    // Half the loads fail: over many loads both outcomes show up, and the same seed repeats them.
    auto outcomes = [&] {
        AdSimulatorSettings s;
        s.loadFailShare = 0.5;
        s.loadSeconds = 0.1;
        // Configuring starts the random sequence again, which is why the second run in the same
        // engine gives the same letters.
        AdMediationSdk::Configure(s);
        std::string seen;
        // Both connections end with the call, before `seen` is gone, and do not add to the next
        // run.
        ScopedConnection ok = AdMediationSdk::RewardedEvents().Loaded().Add([&](const std::string&) { seen += 'L'; });
        ScopedConnection bad = AdMediationSdk::RewardedEvents().LoadFailed().Add(
            [&](const std::string&, AdErrorInfo) { seen += 'F'; });
        for (int i = 0; i < 40; ++i) {
            AdMediationSdk::LoadRewardedAd("half");
            // Longer than the 0.1 s load, so each pass has its result before the next one begins.
            Seconds(0.15);
            // Showing and closing uses up a loaded ad, so the next pass starts with none ready.
            if (AdMediationSdk::IsRewardedAdReady("half")) {
                AdMediationSdk::ShowRewardedAd("half");
                AdMediationSdk::CloseShowingAd();
                Frames(1);
            }
        }
        return seen;
    };
    std::string first = outcomes();
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_EQ(outcomes(), first);
}

TEST_F(AdMediationSdkTest, LoadBeforeInitialisationFails) {
    // SetUp has already initialised the SDK, and a new engine is the way back to the state before
    // that.
    RestartEngine();
    AdMediationSdk::Configure(settings);
    Recorder rec(AdMediationSdk::InterstitialEvents());
    AdMediationSdk::LoadInterstitial("i");
    Frames(1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"LoadFailed:i:NotInitialized"});
}

TEST_F(AdMediationSdkTest, BannerLoadsAndToggles) {
    Recorder rec(AdMediationSdk::BannerEvents());
    AdMediationSdk::CreateBanner("b", BannerPosition::TopCenter);
    AdMediationSdk::SetBannerBackgroundColor("b", Color{0, 0, 0, 1});
    EXPECT_FALSE(AdMediationSdk::IsBannerShowing("b")) << "creating does not show";
    // Creating the banner starts its load, so it is loaded after 3.1 s without a separate call.
    Seconds(3.1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"Loaded:b"});
    AdMediationSdk::ShowBanner("b");
    EXPECT_TRUE(AdMediationSdk::IsBannerShowing("b"));
    AdMediationSdk::HideBanner("b");
    EXPECT_FALSE(AdMediationSdk::IsBannerShowing("b"));
}

}  // namespace
