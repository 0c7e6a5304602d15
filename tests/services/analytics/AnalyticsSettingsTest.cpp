/*
 * Checks how analytics settings are parsed from JSON, and how the settings and the Idfa container
 * load themselves from the content root on first use. Each test gets a temporary content folder,
 * empty until WriteDoc puts a document in it. Both singletons outlive a test, so the fixture drops
 * them before and after each one, and a test that changes a document must reset the instance
 * before the next Instance() call can see it.
 */
#include "services/analytics/AnalyticsSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "services/analytics/IdfaAuthorizationInfoContainer.h"
#include "tests/support/TestEngine.h"

using namespace Halvorn::Analytics;

namespace {

class AnalyticsSettingsTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        engine::Storage::CreateDirectory(_content.Path() + "/resources/Halvorn");
        engine::Storage::SetContentRoot(_content.Path());
        AnalyticsSettings::ResetInstance();
        IdfaAuthorizationInfoContainer::ResetInstance();
    }
    void TearDown() override {
        // The content root is global. It is changed back while _content still exists, since gtest
        // runs TearDown before the fixture's members are destroyed.
        engine::Storage::SetContentRoot("");
        AnalyticsSettings::ResetInstance();
        IdfaAuthorizationInfoContainer::ResetInstance();
        EngineTest::TearDown();
    }
    void WriteDoc(const std::string& name, const std::string& text) {
        engine::Storage::WriteAllText(_content.Path() + "/resources/Halvorn/" + name + ".json", text);
    }
    zan::testing::TempDir _content;
};

TEST_F(AnalyticsSettingsTest, KeysPerPlatform) {
    // "ignore" counts as no key: the iPhone game key reads as empty, while the secret beside it
    // still reads "is".
    auto s = AnalyticsSettings::FromJson(R"({"_gameAnalyticsIosGameKey":"ignore","_gameAnalyticsIosSecretKey":"is",
        "_gameAnalyticsAndroidGameKey":"ag","_gameAnalyticsAndroidSecretKey":"as"})", "doc");
    struct Case {
        RuntimePlatform platform;
        const char* game;
        const char* secret;
    };
    for (auto c : {Case{RuntimePlatform::Android, "ag", "as"}, Case{RuntimePlatform::IPhone, "", "is"},
                   Case{RuntimePlatform::Desktop, "", ""}}) {
        EXPECT_EQ(s.GetGameKey(c.platform), c.game) << static_cast<int>(c.platform);
        EXPECT_EQ(s.GetSecretKey(c.platform), c.secret) << static_cast<int>(c.platform);
    }
    // Settings made without a document answer like "ignore" keys: empty strings, not an error.
    AnalyticsSettings defaults;
    EXPECT_EQ(defaults.GetGameKey(RuntimePlatform::Android), "");
    EXPECT_FALSE(defaults.LoggingEnabled());
    EXPECT_FALSE(defaults.FacebookAppId().has_value());
}

TEST_F(AnalyticsSettingsTest, MissingDocumentCreatesANewOneEvenWithLoggingOff) {
    engine::LogCapture log;
    const auto& s = AnalyticsSettings::Instance();
    EXPECT_TRUE(log.Contains("HALVORN ANALYTICS: There's no analytics settings. Creating a new one."));
    EXPECT_EQ(s.GetGameKey(RuntimePlatform::Android), "");
    EXPECT_EQ(&AnalyticsSettings::Instance(), &s) << "loaded once";
    EXPECT_EQ(log.Count("Creating a new one."), 1);

    // This container loads separately, on its own first use, so its message reaches the same
    // capture only now.
    const auto& idfa = IdfaAuthorizationInfoContainer::Instance();
    EXPECT_TRUE(log.Contains("HALVORN ANALYTICS: There's no Idfa authorization info container. Creating a new one."));
    EXPECT_EQ(idfa.SkadNetworkIds(), (std::vector<std::string>{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork"}));
    EXPECT_EQ(idfa.UserTrackingUsageDescription(),
              "Your data may be used by our team and our partners for personalized advertising and analytics purposes.");
}

TEST_F(AnalyticsSettingsTest, AuthoredDocumentIsReadAndBadFieldsFallBackWithoutLeakingValues) {
    // The number stands where a string is due. Only that field falls back; the others in the
    // document are still read.
    WriteDoc("AnalyticsSettings", R"({"_gameAnalyticsAndroidGameKey":"real-key","_gameAnalyticsAndroidSecretKey":987654321123,
        "_facebookAppId":"fb","_loggingEnabled":true})");
    engine::LogCapture log;
    const auto& s = AnalyticsSettings::Instance();
    EXPECT_EQ(s.GetGameKey(RuntimePlatform::Android), "real-key");
    EXPECT_EQ(s.GetSecretKey(RuntimePlatform::Android), "") << "a key of the wrong type stays \"ignore\"";
    EXPECT_EQ(s.FacebookAppId(), "fb");
    EXPECT_TRUE(s.LoggingEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"_gameAnalyticsAndroidSecretKey\" must be a string"));
    // A value distinctive enough not to turn up by chance in a temporary path.
    EXPECT_FALSE(log.Contains("987654321123"));
    // Valid keys must stay out of the log too, not just the rejected one.
    EXPECT_FALSE(log.Contains("real-key"));

    // Without this reset Instance() would go on giving the settings already loaded, and the broken
    // document would never be read.
    AnalyticsSettings::ResetInstance();
    WriteDoc("AnalyticsSettings", "{oops");
    EXPECT_EQ(AnalyticsSettings::Instance().GetGameKey(RuntimePlatform::Android), "");
}

}  // namespace
