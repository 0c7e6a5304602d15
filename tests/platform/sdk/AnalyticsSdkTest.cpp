/*
 * Sends events through the analytics SDK, then reads the sink file back and checks what each
 * record holds. The sink holds one JSON object per line in call order, so the tests pick events by
 * line index. A score or value not given in the call is left out of its record, and a record also
 * tells whether Initialize had run when the event was added.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class AnalyticsSdkTest : public zan::testing::EngineTest {
protected:
    std::vector<Json> SinkLines() const {
        std::vector<Json> out;
        std::istringstream in(Storage::ReadAllText(AnalyticsSdk::SinkPath()));
        // Each line has to parse as a complete JSON document by itself, so a record spread over
        // two lines would not get through here.
        for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsSdkTest, AppendsOneObjectPerEvent) {
    EXPECT_EQ(AnalyticsSdk::SinkPath(), DataDir() + "/analytics-events.jsonl");
    AnalyticsSdk::SetCustomId("user-1");
    AnalyticsSdk::Initialize();
    AnalyticsSdk::AddProgressionEvent(AnalyticsSdk::ProgressionStatus::Complete, "3", 99);
    AnalyticsSdk::AddProgressionEvent(AnalyticsSdk::ProgressionStatus::Fail, "4");
    AnalyticsSdk::AddDesignEvent("ad_shown", 1.5f);
    AnalyticsSdk::AddDesignEvent("opened");

    auto lines = SinkLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "Complete");
    EXPECT_EQ(lines[0]["progression"], "3");
    EXPECT_EQ(lines[0]["score"], 99);
    EXPECT_EQ(lines[0]["custom_user_id"], "user-1");
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_FALSE(lines[1].contains("score"));
    EXPECT_EQ(lines[1]["status"], "Fail");
    EXPECT_EQ(lines[2]["kind"], "design");
    EXPECT_EQ(lines[2]["event_id"], "ad_shown");
    EXPECT_EQ(lines[2]["value"], 1.5);
    EXPECT_FALSE(lines[3].contains("value"));
}

TEST_F(AnalyticsSdkTest, EventsBeforeInitialisationAreMarked) {
    // Initialize has not run yet: the event is still written, not dropped, and only its flag
    // differs from the later one.
    AnalyticsSdk::AddDesignEvent("early");
    AnalyticsSdk::Initialize();
    AnalyticsSdk::AddDesignEvent("late");
    auto lines = SinkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["initialized"], false);
    EXPECT_EQ(lines[1]["initialized"], true);
}

}  // namespace
