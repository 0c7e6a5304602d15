/*
 * Checks that the filter reports the readiness of rewarded ads once per enabling of its object and
 * stays silent when readiness changes in between. One object is switched on, left on while the ad
 * loads, then switched off and on again.
 */
#include "services/ads/AdRewardedAvailableFilter.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "tests/support/TestEngine.h"

namespace {

class AdRewardedAvailableFilterTest : public zan::testing::EngineTest {
protected:
    void SetUp() override { engine::AdMediationSdk::Configure(engine::AdSimulatorSettings{}); }
};

TEST_F(AdRewardedAvailableFilterTest, RaisesOncePerEnablingWithTheReadinessThen) {
    std::vector<bool> raised;
    auto& object = engine::SceneObject::Create("WatchAdButton");
    // The object is off before the filter is added, so the handler is connected in time for the
    // first enabling.
    object.SetActive(false);
    auto& filter = object.AddComponent<AdRewardedAvailableFilter>();
    engine::ScopedConnection c = filter.OnEnableEvent().Add([&](bool ready) { raised.push_back(ready); });

    object.SetActive(true);
    EXPECT_EQ(raised, std::vector<bool>{false});
    Seconds(engine::AdMediationSdk::Settings().loadSeconds + 0.5);
    ASSERT_TRUE(engine::WendrelMax::IsRewardedAdReady());
    EXPECT_EQ(raised, std::vector<bool>{false}) << "not re-evaluated when the ad finishes loading";

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

}  // namespace
