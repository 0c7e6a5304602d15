/*
 * Checks how settings documents are read from a content folder made for each test, both through
 * the generic loader and through the ad simulator's typed settings. A test writes a JSON document,
 * loads it and compares the fields, with a log capture opened before the load to see the warnings.
 * A missing document is silent, while a malformed one warns, and both lead to default values.
 */
#include "platform/sdk/SdkSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "platform/sdk/AdSimulatorSettings.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class SdkSettingsTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        Storage::CreateDirectory(_content.Path() + "/resources/Sdk");
        Storage::SetContentRoot(_content.Path());
    }
    void TearDown() override {
        // Undoes SetUp's change while _content still exists; the fixture's members are destroyed
        // only after TearDown.
        Storage::SetContentRoot("");
        EngineTest::TearDown();
    }
    void WriteDoc(const std::string& name, const std::string& text) {
        Storage::WriteAllText(_content.Path() + "/resources/Sdk/" + name + ".json", text);
    }
    zan::testing::TempDir _content;
};

TEST_F(SdkSettingsTest, MissingDocumentGivesDefaultsSilently) {
    LogCapture log;
    auto s = SdkSettings::Load("Sdk/Nothing");
    EXPECT_FALSE(s.Exists());
    EXPECT_EQ(s.String("a", "x"), "x");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdkSettingsTest, BadFieldsWarnWithoutTheirValueAndFallBack) {
    // One document mixes four cases: an unknown word becomes Simulated, a string where a number
    // belongs becomes the default 3, the share 4 is clamped to 1, and the valid seed 9 is kept
    // although its neighbours are bad.
    WriteDoc("AdSimulator", R"({"readiness":"sometimes","loadSeconds":"secret-ish","loadFailShare":4,"seed":9})");
    LogCapture log;
    auto s = AdSimulatorSettings::Load();
    EXPECT_EQ(s.readiness, AdSimulatorSettings::Readiness::Simulated);
    EXPECT_EQ(s.loadSeconds, 3);
    EXPECT_EQ(s.loadFailShare, 1) << "shares are clamped to 0..1";
    EXPECT_EQ(s.seed, 9u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"loadSeconds\" must be a number"));
    EXPECT_FALSE(log.Contains("secret-ish"));

    WriteDoc("AdSimulator", "{not json");
    LogCapture log2;
    EXPECT_EQ(AdSimulatorSettings::Load().loadSeconds, 3);
    EXPECT_TRUE(log2.Contains(LogLevel::Warning, "unreadable"));
}

TEST_F(SdkSettingsTest, AuthoredSimulatorSettingsAreRead) {
    WriteDoc("AdSimulator", R"({"readiness":"always","rewardedSeconds":1.5,"completeByItself":false})");
    auto s = AdSimulatorSettings::Load();
    EXPECT_EQ(s.readiness, AdSimulatorSettings::Readiness::AlwaysReady);
    EXPECT_EQ(s.rewardedSeconds, 1.5);
    EXPECT_FALSE(s.completeByItself);
}

}  // namespace
