/*
 * Runs the wrapper against the engine's own AnalyticsSdk component, with no fake between them.
 * Instantiate has to leave exactly one such component in the scene, on an object named
 * "GameAnalytics", whether or not one was there before. Events are then checked in the text file
 * the SDK writes.
 */
#include "services/analytics/GameAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include "platform/core/Find.h"
#include "platform/io/Storage.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "tests/support/TestEngine.h"

using namespace Halvorn::Analytics;

namespace {

class GameAnalyticsWrapperTest : public zan::testing::EngineTest {};

TEST_F(GameAnalyticsWrapperTest, InstantiateCreatesTheSdkObjectOnce) {
    GameAnalyticsWrapper wrapper;
    wrapper.Instantiate("user-1");
    auto all = engine::FindComponents<engine::AnalyticsSdk>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Object().Name(), "GameAnalytics");
    EXPECT_TRUE(engine::AnalyticsSdk::IsInitialized());
    EXPECT_EQ(engine::AnalyticsSdk::CustomId(), "user-1");

    // A repeated call must find the component made by the first one instead of adding another.
    wrapper.Instantiate("user-1");
    EXPECT_EQ(engine::FindComponents<engine::AnalyticsSdk>().size(), 1u);
}

TEST_F(GameAnalyticsWrapperTest, ExistingSdkObjectIsRenamedAndEventsReachTheSink) {
    // An SDK object under another name is already in the scene: it must be adopted and renamed,
    // not doubled.
    auto& existing = engine::SceneObject::Create("Analytics SDK");
    existing.AddComponent<engine::AnalyticsSdk>();
    GameAnalyticsWrapper wrapper;
    wrapper.Instantiate("user-2");
    EXPECT_EQ(existing.Name(), "GameAnalytics");
    EXPECT_EQ(engine::FindComponents<engine::AnalyticsSdk>().size(), 1u);

    wrapper.SendProgressEvent(GAProgression::Complete, "3", 99);
    wrapper.SendDesignEvent("ad_watched", 2.0f);
    std::string sink = engine::Storage::ReadAllText(engine::AnalyticsSdk::SinkPath());
    // Searching for single fragments keeps the test independent of field order and of whatever
    // else an event carries.
    EXPECT_NE(sink.find(R"("kind":"progression")"), std::string::npos);
    EXPECT_NE(sink.find(R"("status":"Complete")"), std::string::npos);
    EXPECT_NE(sink.find(R"("score":99)"), std::string::npos);
    EXPECT_NE(sink.find(R"("event_id":"ad_watched")"), std::string::npos);
    EXPECT_NE(sink.find(R"("custom_user_id":"user-2")"), std::string::npos);
}

}  // namespace
