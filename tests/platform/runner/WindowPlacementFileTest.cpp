/*
 * Saves window placements, loads them back and turns them into window settings, and checks that
 * unusable ones are refused both on load and on save.
 */
#include "platform/runner/WindowPlacementFile.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

class WindowPlacementFileTest : public zan::testing::EngineTest {};

TEST_F(WindowPlacementFileTest, APlacementComesBackAsTheNextWindowsSettings) {
    EXPECT_FALSE(WindowPlacementFile::Load()) << "a first launch has none";
    // Only a missing placement centres the window; a loaded one brings its own position.
    EXPECT_TRUE(WindowPlacementFile::SettingsFor(std::nullopt).centred);

    WindowPlacementFile::Save({120, 40, 600, 1000, true});
    auto loaded = WindowPlacementFile::Load();
    ASSERT_TRUE(loaded);
    const WindowSettings s = WindowPlacementFile::SettingsFor(loaded);
    EXPECT_FALSE(s.centred);
    EXPECT_EQ(s.x, 120);
    EXPECT_EQ(s.y, 40);
    EXPECT_EQ(s.width, 600);
    EXPECT_EQ(s.height, 1000);
    EXPECT_TRUE(s.fullscreen);
}

TEST_F(WindowPlacementFileTest, ABrokenOrImplausibleFileGivesTheDefaultWindow) {
    // In turn: an object that is not closed, an array, a width that is text, a width of 20 and an
    // x far outside any desktop.
    for (const char* text : {"{\"x\": 1", "[1, 2]", "{\"x\":0,\"y\":0,\"width\":\"wide\",\"height\":900}",
                             "{\"x\":0,\"y\":0,\"width\":20,\"height\":900}",
                             "{\"x\":900000,\"y\":0,\"width\":540,\"height\":960}"}) {
        Storage::WriteAllText(WindowPlacementFile::Path(), text);
        // A new capture for each text, so a warning from an earlier one cannot satisfy this check.
        LogCapture log;
        EXPECT_FALSE(WindowPlacementFile::Load()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "window place")) << text;
    }
    WindowPlacementFile::Save({5, 6, 540, 960, false});
    // A 10 by 10 window is refused and the file stays as it was, so x is still 5.
    WindowPlacementFile::Save({0, 0, 10, 10, false});
    ASSERT_TRUE(WindowPlacementFile::Load());
    EXPECT_EQ(WindowPlacementFile::Load()->x, 5) << "an implausible placement does not replace a good one";
}

}  // namespace
}  // namespace engine
