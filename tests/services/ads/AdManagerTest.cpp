/*
 * Runs AdManager against the simulated ad SDK and checks which of a request's two actions runs,
 * when, and how often. A request may be answered inside the call, when it is skipped, disabled or
 * has no ad ready, or later through a status report from the SDK. Tests append a name to a shared
 * list from each action, so the list shows both the choice and the order. The 30 s interstitial
 * cool-down, the tutorial query and the disable switch decide whether an ad is shown at all.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "tests/support/TestEngine.h"

using engine::AdMediationSdk;
using engine::AdSimulatorSettings;
using Strings = std::vector<std::string>;

namespace {

class AdManagerTest : public zan::testing::EngineTest {
protected:
    // The query reads the fixture's flag at the time it is called, so a test can change the
    // tutorial state by assigning to it. Without a connected query the tutorial counts as on and
    // interstitials would be skipped.
    void SetUp() override {
        AdManager::SetTutorialEnabledQuery([this] { return tutorial; });
        sim.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
        AdMediationSdk::Configure(sim);
        Frames(1);
    }
    // Hands the settings to the simulated SDK; tests call it after changing them.
    void Configure() { AdMediationSdk::Configure(sim); }
    // The name is captured by value, but the list is reached through the fixture, so the returned
    // action must not run after the test object is gone.
    AdManager::Action Record(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    bool tutorial = false;
    AdSimulatorSettings sim;
    Strings events;
};

TEST_F(AdManagerTest, InterstitialCooldownSkipsAndReportsSuccess) {
    engine::LogCapture log;
    AdManager::ShowInterstitial("LevelWin", Record("ok1"), Record("fail1"));
    EXPECT_TRUE(AdMediationSdk::IsShowingAd()) << "the first interstitial after start is shown";
    EXPECT_TRUE(events.empty());
    // Success arrives on the next frame, before the ad's own showing time has been allowed to
    // pass.
    Frames(1);
    EXPECT_EQ(events, Strings{"ok1"});
    Seconds(sim.interstitialSeconds + 0.1);
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());

    Seconds(10);
    AdManager::ShowInterstitial("LevelFail", Record("ok2"), Record("fail2"));
    EXPECT_EQ(events, (Strings{"ok1", "ok2"})) << "skipped inside the call";
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());

    Seconds(20);  // 30 s after the first request
    // The skipped request must not have restarted the cool-down: counted from that one only 20 s
    // have passed, and this ad would be skipped too.
    AdManager::ShowInterstitial("LevelWin", Record("ok3"), Record("fail3"));
    EXPECT_TRUE(AdMediationSdk::IsShowingAd());
    // The log line is written for the skipped request as well as for the two that were shown.
    EXPECT_EQ(log.Count("Interstitial for: LevelWin"), 2);
    EXPECT_TRUE(log.Contains("Interstitial for: LevelFail"));
}

TEST_F(AdManagerTest, CooldownRunsOnRealTimeWhileTheGameIsPaused) {
    for (double scale : {0.0, 0.1}) {
        Eng().SetTimeScale(scale);
        const double gameStart = Eng().GameTime();
        // Despite its name, this call starts a fresh cool-down: the manager is on cool-down
        // afterwards, not free of it.
        AdManager::ResetInterstitialCooldown();
        // 29.9 s and then 0.2 s more bracket the 30 s limit. At a scale of 0.1 the 30.1 s in total
        // move the game clock by about 3.01, hence the bound of 3.1.
        Seconds(29.9);
        EXPECT_TRUE(AdManager::IsInterstitialOnCooldown()) << scale;
        Seconds(0.2);
        EXPECT_FALSE(AdManager::IsInterstitialOnCooldown()) << scale;
        EXPECT_LT(Eng().GameTime() - gameStart, 3.1) << "the game clock barely moved";
    }
}

TEST_F(AdManagerTest, RewardedRequestBlocksInterstitialsEvenWhenNoAdWasReady) {
    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    Configure();
    EXPECT_FALSE(AdManager::RewardedAvailable());
    AdManager::ShowRewarded("RetryFailedFight", "2", Record("ok"), Record("fail"));
    EXPECT_EQ(events, Strings{"fail"}) << "no ad ready: the failure runs before ShowRewarded returns";
    // The cool-down counts from the request, not from an ad being seen, so a rewarded request that
    // failed still holds interstitials back.
    EXPECT_TRUE(AdManager::IsInterstitialOnCooldown());
    Seconds(29.9);
    EXPECT_TRUE(AdManager::IsInterstitialOnCooldown());
    Seconds(0.2);
    EXPECT_FALSE(AdManager::IsInterstitialOnCooldown());
}

TEST_F(AdManagerTest, TutorialSkipsInterstitialsOnly) {
    tutorial = true;
    AdManager::ShowInterstitial("LevelWin", Record("ok"), Record("fail"));
    EXPECT_EQ(events, Strings{"ok"});
    EXPECT_FALSE(AdManager::IsInterstitialOnCooldown()) << "a skip does not touch the cool-down";
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());

    AdManager::ShowRewarded("UnlockMonsterAfterBattle", "Ember", Record("reward"), Record("skip"));
    EXPECT_TRUE(AdMediationSdk::IsShowingAd()) << "rewarded requests still go out";
    Seconds(sim.rewardedSeconds + 0.2);
    EXPECT_EQ(events, (Strings{"ok", "reward"}));
}

TEST_F(AdManagerTest, DisabledAdsSucceedWithoutAnAd) {
    AdManager::SetDisableAds(true);
    engine::LogCapture log;
    AdManager::ShowRewarded("WinMultiply", "4", Record("reward"), Record("fail"));
    AdManager::ShowInterstitial("LevelWin", Record("ok"), Record("fail"));
    AdManager::ShowRewarded("UpgradeMonsterWithAd", "Ember", nullptr);  // absent actions are skipped
    EXPECT_EQ(events, (Strings{"reward", "ok"}));
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());
    // Requests answered by the switch leave the cool-down alone, even the rewarded ones that would
    // otherwise start it.
    EXPECT_FALSE(AdManager::IsInterstitialOnCooldown());
    EXPECT_TRUE(log.Contains("Rewarded video for: WinMultiply (4)"));

    // Availability does not look at the switch.
    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    Configure();
    EXPECT_FALSE(AdManager::RewardedAvailable());
}

TEST_F(AdManagerTest, StatusTranslation) {
    struct Case {
        bool rewarded;
        std::optional<std::string> status;
        Strings expected;
    };
    // Rewarded requests take both success and succeeded, interstitials just success. The match is
    // exact in case, and a status that is absent or unknown runs neither action.
    const Case cases[] = {
        {true, "success", {"ok"}},      {true, "succeeded", {"ok"}}, {true, "fail", {"fail"}},
        {true, "Success", {}},          {true, std::nullopt, {}},    {true, "closed", {}},
        {false, "success", {"ok"}},     {false, "succeeded", {}},    {false, "fail", {"fail"}},
        {false, std::nullopt, {}},
    };
    sim.completeByItself = false;  // the ad stays up; the test reports for the SDK
    for (const auto& c : cases) {
        RestartEngine();  // no ad on screen, no pair stored, no cool-down
        // The restart dropped the query from SetUp. Without a new one the interstitial would be
        // skipped with success, and the fail case would record ok.
        AdManager::SetTutorialEnabledQuery([] { return false; });
        Configure();
        events.clear();
        if (c.rewarded) {
            AdManager::ShowRewarded("WinMultiply", "1", Record("ok"), Record("fail"));
            // Even a status that runs nothing uses up the pair: for closed, the success reported
            // next finds no action left, so the list stays empty.
            AdManager::WendrelRewardedCallback(c.status, "ignored", 9);
            AdManager::WendrelRewardedCallback("success", "", 0);  // a second report finds nothing to call
        } else {
            AdManager::ShowInterstitial("LevelWin", Record("ok"), Record("fail"));
            AdManager::WendrelInterstitialCallback(c.status, "ignored", 9);
            AdManager::WendrelInterstitialCallback("success", "", 0);
        }
        Frames(2);  // the SDK's own report arrives too, and finds the pair cleared
        AdMediationSdk::CompleteShowingAd();
        EXPECT_EQ(events, c.expected) << (c.rewarded ? "rewarded " : "interstitial ") << c.status.value_or("<none>");
    }
}

TEST_F(AdManagerTest, OneActionPerRequestEndToEnd) {
    AdManager::ShowRewarded("WinMultiply", "1", Record("watched"), Record("lost"));
    // One second beyond the showing time leaves room for a second report, which would show up as a
    // repeated entry.
    Seconds(sim.rewardedSeconds + 1);
    EXPECT_EQ(events, Strings{"watched"});

    AdManager::ShowRewarded("RetryFailedFight", "1", Record("watched2"), Record("closed"));
    Frames(2);
    // Closing the ad before it has finished brings the failure action instead of the reward.
    AdMediationSdk::CloseShowingAd();
    Seconds(10);
    EXPECT_EQ(events, (Strings{"watched", "closed"}));
}

TEST_F(AdManagerTest, SecondRewardedRequestReplacesThePair) {
    sim.completeByItself = false;
    Configure();
    AdManager::ShowRewarded("UnlockMonsterWithAd", "A", Record("A ok"), Record("A fail"));
    // The new pair takes the place of A's before the SDK refuses the request. The refusal then
    // runs B's failure and clears it, so A's late success has nothing to call.
    AdManager::ShowRewarded("UnlockMonsterWithAd", "B", Record("B ok"), Record("B fail"));
    AdMediationSdk::CompleteShowingAd();  // the first ad's "success" arrives after the pair was replaced
    Seconds(10);
    EXPECT_EQ(events, Strings{"B fail"}) << "B failed at once (an ad was on screen); A's actions never run";
}

TEST_F(AdManagerTest, AnActionMayStartTheNextRequest) {
    // The first pair has to be cleared before its action runs. Clearing it afterwards would wipe
    // out the pair that the nested request has just stored, and second would not be recorded.
    AdManager::ShowRewarded("WinMultiply", "1", [this] {
        events.push_back("first");
        AdManager::ShowRewarded("WinMultiply", "2", Record("second"), Record("second lost"));
    });
    Seconds(2 * sim.rewardedSeconds + 1);
    EXPECT_EQ(events, (Strings{"first", "second"}));
}

TEST_F(AdManagerTest, ANewEngineStartsWithFreshSwitchesAndNoPendingAction) {
    // The ad does not finish by itself, so the request is still pending when the engine is
    // replaced.
    sim.completeByItself = false;
    Configure();
    AdManager::SetAdDelay(5);
    AdManager::ShowRewarded("WinMultiply", "1", Record("old ok"), Record("old fail"));
    // Switched on after the request, because with ads disabled beforehand the request would have
    // succeeded at once and left nothing pending.
    AdManager::SetDisableAds(true);
    ASSERT_TRUE(AdManager::IsInterstitialOnCooldown());

    RestartEngine();
    EXPECT_FALSE(AdManager::DisableAds());
    EXPECT_EQ(AdManager::AdDelay(), AdManager::DefaultAdDelay);
    EXPECT_FALSE(AdManager::IsInterstitialOnCooldown());
    EXPECT_FALSE(AdMediationSdk::IsShowingAd()) << "the old engine's ad went with it";
    // A success report in the new engine is what would run the old reward if the pair had survived
    // the restart.
    AdManager::WendrelRewardedCallback("success", "", 0);
    EXPECT_TRUE(events.empty()) << "the earlier run's request is not paid in the new one";
    // The tutorial query connected in SetUp belonged to the old engine.
    tutorial = false;
    EXPECT_TRUE(AdManager::TutorialEnabled()) << "no answer connected in the new one";
}

// A separate fixture without the SetUp above, so that these checks begin with no tutorial query
// connected.
class AdManagerTutorialAnswerTest : public zan::testing::EngineTest {};

TEST_F(AdManagerTutorialAnswerTest, OnlyTheConnectedAnswerAllowsAnInterstitial) {
    AdSimulatorSettings sim;
    sim.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
    AdMediationSdk::Configure(sim);
    Frames(1);
    // A completed tutorial's saved flag does not speak for it: the manager
    // reads no file of the game's.
    engine::Storage::CreateDirectory(DataDir() + "/save3");
    engine::Storage::WriteAllText(DataDir() + "/save3/ftue", "false");
    EXPECT_TRUE(AdManager::TutorialEnabled());
    Strings events;
    // No failure action is given. The request is skipped because the tutorial counts as on, and a
    // skip reports success.
    AdManager::ShowInterstitial("LevelWin", [&] { events.push_back("ok"); });
    EXPECT_EQ(events, Strings{"ok"}) << "skipped at once";
    EXPECT_FALSE(AdMediationSdk::IsShowingAd());

    AdManager::SetTutorialEnabledQuery([] { return false; });
    EXPECT_FALSE(AdManager::TutorialEnabled());
    AdManager::ShowInterstitial("LevelWin", [&] { events.push_back("shown"); });
    EXPECT_TRUE(AdMediationSdk::IsShowingAd());
    // Passing null disconnects the query and brings back the answer used when nobody is connected,
    // which is on.
    AdManager::SetTutorialEnabledQuery(nullptr);
    EXPECT_TRUE(AdManager::TutorialEnabled());
}

}  // namespace
