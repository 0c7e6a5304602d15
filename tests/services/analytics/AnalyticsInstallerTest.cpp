/*
 * Checks that the installer binds an initialised analytics manager into a container and starts the
 * social SDK. The fixture points the content root at a temporary folder with its own settings
 * file, so the keys and the logging flag are under the test's control. The settings are held in
 * one cached instance, which is dropped whenever the file is rewritten and again at the end.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include <gtest/gtest.h>

#include "framework/lite/SaveSystemJson.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/io/Storage.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "tests/support/TestEngine.h"

using namespace Halvorn::Analytics;

namespace {

class AnalyticsInstallerTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        engine::Storage::CreateDirectory(_content.Path() + "/resources/Halvorn");
        engine::Storage::SetContentRoot(_content.Path());
        Settings(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Storage::SetContentRoot("");
        // The cached settings would otherwise carry this test's keys over into whichever test runs
        // next in the process.
        AnalyticsSettings::ResetInstance();
    }
    // The file is written first and the cached instance dropped after, so the next reader loads
    // the new text. It must be called before the installer is added.
    void Settings(bool logging) {
        engine::Storage::WriteAllText(
            _content.Path() + "/resources/Halvorn/AnalyticsSettings.json",
            std::string(R"({"_gameAnalyticsAndroidGameKey":"g","_gameAnalyticsAndroidSecretKey":"s","_loggingEnabled":)") +
                (logging ? "true" : "false") + "}");
        AnalyticsSettings::ResetInstance();
    }
    AnalyticsInstaller& AddInstaller() {
        return engine::SceneObject::Create("Installers").AddComponent<AnalyticsInstaller>();
    }
    zan::testing::TempDir _content;
};

TEST_F(AnalyticsInstallerTest, BindsTheManagerAndInitialisesItWithTheStoredIdentity) {
    {
        Halvorn::Lite::SaveSystemJson identity("Analytics", false, nullptr);
        identity.SetValue<std::string>("userId", "stored-user");
    }
    auto& installer = AddInstaller();
    engine::Container container;
    container.Install(installer);

    auto& manager = container.Resolve<AnalyticsManager>();
    // The container hands out the very object the installer holds, not a second manager.
    EXPECT_EQ(&manager, installer.Manager().get());
    EXPECT_TRUE(manager.ProvidersInitialized());
    EXPECT_EQ(manager.ProviderCount(), 1u);
    EXPECT_EQ(engine::AnalyticsSdk::CustomId(), "stored-user");
    EXPECT_TRUE(engine::AnalyticsSdk::IsInitialized());

    // One event is followed through to the SDK's output file, which proves that the manager is
    // connected to the real SDK and not just marked as initialised.
    manager.OnGameCompleted("4");
    std::string sink = engine::Storage::ReadAllText(engine::AnalyticsSdk::SinkPath());
    EXPECT_NE(sink.find(R"("progression":"4")"), std::string::npos);
}

TEST_F(AnalyticsInstallerTest, StartsTheSocialSdkAndReportsActivation) {
    AddInstaller();
    EXPECT_EQ(engine::SocialSdk::ActivationCount(), 0);
    // The social SDK reports back on a frame, not inside the install call, so the activation count
    // stays 0 until then.
    Frames(1);
    EXPECT_TRUE(engine::SocialSdk::IsInitialized());
    EXPECT_EQ(engine::SocialSdk::ActivationCount(), 1);

    AddInstaller();  // the SDK is up already: the activation is reported at once
    EXPECT_EQ(engine::SocialSdk::ActivationCount(), 2);
}

TEST_F(AnalyticsInstallerTest, SocialSdkFailureWarnsOnlyWithLogging) {
    for (bool logging : {false, true}) {
        RestartEngine();  // a new engine's SDKs are not initialised
        // The failure and the logging flag are both set after the restart and before the installer
        // is added, as adding it starts the SDK. In both rounds the activation must stay
        // unreported; the flag decides about the warning alone.
        engine::SocialSdk::SetInitSucceeds(false);
        Settings(logging);
        engine::LogCapture log;
        AddInstaller();
        Frames(1);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "HALVORN ANALYTICS: Failed to Initialize the Facebook SDK"),
                  logging);
        EXPECT_EQ(engine::SocialSdk::ActivationCount(), 0);
    }
}

}  // namespace
