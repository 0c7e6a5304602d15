/*
 * Checks the form of the version text and what a quit request does with and without a running
 * engine. The first two cases use no fixture and so start no engine of their own; the last needs
 * one.
 */
#include "platform/io/Application.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using engine::Application;

namespace {

struct QuitProbe : engine::Component {
    int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

TEST(ApplicationTest, VersionIsADottedVersionText) {
    EXPECT_TRUE(std::regex_match(Application::Version(), std::regex(R"(\d+\.\d+\.\d+.*)"))) << Application::Version();
}

TEST(ApplicationTest, QuitWithoutAnEngineDoesNothing) {
    ASSERT_FALSE(engine::Engine::Exists());
    EXPECT_NO_THROW(Application::Quit());
}

class ApplicationQuitTest : public zan::testing::EngineTest {};

TEST_F(ApplicationQuitTest, QuitStopsTheRunningEngine) {
    auto& probe = engine::SceneObject::Create("probe").AddComponent<QuitProbe>();
    Frames(1);
    // No frame runs between this call and the checks, so the quit flag and the component's
    // callback must both be in effect by the time Quit returns.
    Application::Quit();
    EXPECT_TRUE(Eng().QuitRequested());
    EXPECT_EQ(probe.quits, 1);
}

}  // namespace
