/*
 * Drives the DebugKeys component with simulated key presses and reads its effect from the player's
 * coins. The fixture marks the run as a developer's for the life of the test, and the test itself
 * turns that off midway to check the other case.
 */
#include "debug/DebugKeys.h"

#include <gtest/gtest.h>

#include "game/flow/ZanPlayerData.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Application.h"
#include "tests/support/TestEngine.h"

namespace {

class DebugKeysTest : public zan::testing::EngineTest {
protected:
    DebugKeysTest() { engine::Application::SetDeveloperRun(true); }
    ~DebugKeysTest() override { engine::Application::SetDeveloperRun(false); }
};

TEST_F(DebugKeysTest, MGivesAThousandCoinsPerPressInADevelopersRunOnly) {
    engine::SceneObject::Create("Debug").AddComponent<DebugKeys>();
    const int start = ZanPlayerData::Money();
    Eng().GetInput().PressKey(engine::Key::M);
    Frames(4);
    EXPECT_EQ(ZanPlayerData::Money(), start + 1000) << "held down: one gift";
    // The key goes up for a frame so that the next press is a new one: start + 1000 after the
    // first, start + 2000 after the second.
    Eng().GetInput().ReleaseKey(engine::Key::M);
    Frames(1);
    Eng().GetInput().PressKey(engine::Key::M);
    Frames(1);
    EXPECT_EQ(ZanPlayerData::Money(), start + 2000);

    Eng().GetInput().PressKey(engine::Key::N);
    Frames(1);
    EXPECT_EQ(ZanPlayerData::Money(), start + 2000);

    engine::Application::SetDeveloperRun(false);
    Eng().GetInput().ReleaseKey(engine::Key::M);
    Frames(1);
    Eng().GetInput().PressKey(engine::Key::M);
    Frames(1);
    EXPECT_EQ(ZanPlayerData::Money(), start + 2000) << "a player's M gives nothing";
}

}  // namespace
