/*
 * Plays simulated rewarded and interstitial ads through WendrelMax and checks what the ad screen
 * shows and which status the caller gets. The fixture instantiates the shipped AdScreen template,
 * Configure sets up the simulated service, and a show call starts an ad that the screen picks up
 * within two frames. Record gathers the statuses in a list, so a report that came twice would show
 * as well as one that was missing.
 */
#include "game/ui/AdSimulatorScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/core/Find.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

using namespace engine;

namespace zan::testing {
namespace {

class AdSimulatorScreenTest : public UIFixture {
protected:
    AdSimulatorScreenTest() {
        LoadShippedTexts();
        // The root must be set before the template is loaded below, and the cache is emptied so
        // that nothing loaded from another root is reused. The destructor undoes both, because
        // Content is shared by the whole process.
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        Content::ClearCache();
        screen = Content::LoadTemplate("templates/ui/AdScreen")->Instantiate().GetComponent<AdSimulatorScreen>();
    }
    ~AdSimulatorScreenTest() override {
        Content::SetRoot("");
        Content::ClearCache();
    }
    void Configure(bool byItself) {
        sim.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
        sim.completeByItself = byItself;
        AdMediationSdk::Configure(sim);
        Frames(1);
    }
    WendrelMax::StatusCallback Record() {
        // A missing status is kept as an empty string instead of being dropped, so the list still
        // shows that a call came.
        return [this](const std::optional<std::string>& s, const std::string&, int) { statuses.push_back(s.value_or("")); };
    }
    std::string Countdown() const { return screen->_countdown->GetText(); }

    AdSimulatorSettings sim;
    AdSimulatorScreen* screen;
    std::vector<std::string> statuses;
};

TEST_F(AdSimulatorScreenTest, ARewardedAdCountsDownAndPaysAtItsEnd) {
    Configure(false);
    EXPECT_FALSE(screen->Visible());
    WendrelMax::ShowRewarded(Record(), "", 0);
    Frames(2);
    ASSERT_TRUE(screen->Visible());
    EXPECT_NE(screen->_title->GetText().find("TEST AD"), std::string::npos);
    EXPECT_EQ(screen->SecondsLeft(), 5);
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    Time::SetTimeScale(0);  // the ad runs on real time
    Seconds(2.5);
    // 2.5 of the 5 seconds are left, and the display rounds up to 3. The next wait brings the
    // total to 5.1, just past the end.
    EXPECT_EQ(screen->SecondsLeft(), 3);
    EXPECT_TRUE(statuses.empty());
    Seconds(2.6);
    EXPECT_EQ(statuses, std::vector<std::string>{"success"});
    EXPECT_FALSE(screen->Visible());
}

TEST_F(AdSimulatorScreenTest, ClosingARewardedAdEarlyReportsFail) {
    Configure(false);
    WendrelMax::ShowRewarded(Record(), "", 0);
    Frames(2);
    Seconds(1);
    Button* close = UI::FindButton("AdCloseButton");
    ASSERT_NE(close, nullptr);
    Tap(UI::ScreenCentre(*close));
    EXPECT_EQ(statuses, std::vector<std::string>{"fail"});
    EXPECT_FALSE(screen->Visible());
    EXPECT_EQ(UI::FindButton("AdCloseButton"), nullptr);
}

TEST_F(AdSimulatorScreenTest, AnAdThatEndsByItselfTakesTheScreenAway) {
    Configure(true);
    WendrelMax::ShowInterstitial(Record(), "", 0);
    Frames(2);
    ASSERT_TRUE(screen->Visible());
    EXPECT_EQ(statuses, std::vector<std::string>{"success"}) << "an interstitial reports when displayed";
    EXPECT_EQ(screen->SecondsLeft(), 3);
    Seconds(sim.interstitialSeconds + 0.1);
    EXPECT_FALSE(screen->Visible());
}

}  // namespace
}  // namespace zan::testing
