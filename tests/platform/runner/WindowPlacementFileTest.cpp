/*
 * Checks that a window's place and size survive from one launch to the next, and that a file that
 * cannot be used leads to the default window with a warning. Save and Load go through a file in
 * the test's data folder, and SettingsFor turns the result, or its absence, into window settings.
 * The keeper sits on top: it is told the current placement on each frame and writes it only once
 * it has stopped changing, or at the end.
 */
#include "platform/runner/WindowPlacementFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

class WindowPlacementFileTest : public zan::testing::EngineTest {};

TEST_F(WindowPlacementFileTest, APlacementComesBackAsTheNextWindowsSettings) {
    EXPECT_FALSE(WindowPlacementFile::Load()) << "a first launch has none";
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
    struct Case {
        const char* text;
        const char* warning;
    };
    // The cases go from text that is not JSON, through wrong, missing or fractional-looking
    // fields, to well-formed numbers that make no sense for a window. 1e300 is beyond what an int
    // can hold, so it must be caught before any conversion; a width of 20 and an x of 900000 parse
    // well and are refused as implausible.
    const Case cases[] = {
        {"{\"x\": 1", "Cannot read the saved window place (window.json: bad JSON"},
        {"[1, 2]", "window.json does not hold an object of the window place"},
        {"{\"x\":0,\"y\":0,\"width\":\"wide\",\"height\":900}",
         "window.json: field \"width\" must be a whole number, got \"wide\"; using the default window place"},
        {"{\"x\":0,\"width\":540,\"height\":900}", "window.json: field \"y\" is missing"},
        {"{\"x\":0,\"y\":1e300,\"width\":540,\"height\":900}", "window.json: field \"y\" must be a whole number, got 1e+300"},
        {"{\"x\":0,\"y\":0,\"width\":540,\"height\":900,\"fullscreen\":1}", "field \"fullscreen\" must be true or false"},
        {"{\"x\":0,\"y\":0,\"width\":20,\"height\":900}", "off any screen"},
        {"{\"x\":900000,\"y\":0,\"width\":540,\"height\":960}", "off any screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Storage::WriteAllText(WindowPlacementFile::Path(), c.text);
        // Made anew for each case, so a warning from an earlier text cannot satisfy a later check.
        LogCapture log;
        EXPECT_FALSE(WindowPlacementFile::Load());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "window place") || log.Contains(LogLevel::Warning, "off any screen"));
    }
    // Replaces the last broken text with a good file. The 10 by 10 placement that follows must
    // leave it alone, so x is still 5.
    WindowPlacementFile::Save({5, 6, 540, 960, false});
    WindowPlacementFile::Save({0, 0, 10, 10, false});
    ASSERT_TRUE(WindowPlacementFile::Load());
    EXPECT_EQ(WindowPlacementFile::Load()->x, 5) << "an implausible placement does not replace a good one";
}

// A file that cannot be read (mode 000, not the user's) was rewritten in
// place with its mode kept, and so stayed unreadable for ever. It is moved
// aside first, and the new one can be read.
TEST_F(WindowPlacementFileTest, AnUnreadableFileIsSetAsideAndTheNextOneCanBeRead) {
    WindowPlacementFile::Save({5, 6, 540, 960, false});
    ASSERT_EQ(::chmod(WindowPlacementFile::Path().c_str(), 0), 0);
    // Root may read a file whatever its mode, so mode 000 alone would prove nothing there. When
    // run as root, the test does its Load and Save under the ordinary id 65534.
    const bool root = ::geteuid() == 0;
    if (root) {
        // Moving a file aside and creating a new one needs write access to the folder, not to the
        // file, so the folder is handed to that id.
        ASSERT_EQ(::chown(DataDir().c_str(), 65534, 65534), 0);
    }
    LogCapture log;
    // The results are kept and checked only after the ids are restored, since a failed ASSERT
    // returns at once and would leave the later tests running under the wrong user.
    std::optional<WindowPlacement> loaded;
    bool saved = false;
    {
        if (root) {
            // The group goes first: once the user id is no longer root, the process may not switch
            // to a foreign group.
            ASSERT_TRUE(::setegid(65534) == 0 && ::seteuid(65534) == 0);
        }
        loaded = WindowPlacementFile::Load();
        saved = WindowPlacementFile::Save({7, 8, 600, 900, false});
        if (root) {
            // The opposite order, so that root is regained before the group is changed back.
            ASSERT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
        }
    }
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "moved it aside to \"window.json.corrupt\""));
    // This is the first placement, with x 5, so the old contents are kept and not written over.
    EXPECT_EQ(Storage::ReadAllText(DataDir() + "/window.json.corrupt"), R"({"fullscreen":false,"height":960,"width":540,"x":5,"y":6})");
    struct stat st {};
    ASSERT_EQ(::stat(WindowPlacementFile::Path().c_str(), &st), 0);
    // Only the owner's read and write bits are compared; the rest depends on the umask.
    EXPECT_EQ(st.st_mode & 0600, 0600u) << "the new file has the usual permissions";
    ASSERT_TRUE(WindowPlacementFile::Load());
    EXPECT_EQ(WindowPlacementFile::Load()->x, 7);
}

// The place is kept once it settles, not only at a clean end: a crash after
// the player moved the window keeps where it went.
TEST_F(WindowPlacementFileTest, TheKeeperWritesOncePlaceAndSizeHaveSettled) {
    const WindowPlacement start{5, 6, 540, 960, false}, moved{300, 6, 540, 960, false}, sized{300, 6, 700, 960, false};
    WindowPlacementFile::Save(start);
    // Starts from what the file holds, so frames that report the same placement are no change.
    WindowPlacementKeeper keeper(WindowPlacementFile::Load());
    double t = 0;
    for (; t < 2; t += 0.1) keeper.Frame(start, t);
    EXPECT_EQ(keeper.Writes(), 0) << "unchanged: nothing to write";
    for (double end = t + 0.3; t < end; t += 0.1) keeper.Frame(moved, t);  // dragged, not yet settled
    // A change of size after the move starts the settling again, so the time spent at `moved` does
    // not count.
    keeper.Frame(sized, t);
    EXPECT_EQ(keeper.Writes(), 0);
    // About ten further frames at the same placement must give one write, not one for each frame.
    for (double end = t + 1; t < end; t += 0.1) keeper.Frame(sized, t);
    EXPECT_EQ(keeper.Writes(), 1);
    ASSERT_TRUE(WindowPlacementFile::Load());
    EXPECT_TRUE(SamePlacement(*WindowPlacementFile::Load(), sized));
    keeper.Finish(sized);
    EXPECT_EQ(keeper.Writes(), 1) << "the end writes nothing new";
    // Seen for a single frame, this is too fresh to be written, so the write counted below comes
    // from Finish.
    keeper.Frame(moved, t);
    keeper.Finish(moved);
    EXPECT_EQ(keeper.Writes(), 2) << "a change not yet settled is written at the end";
    EXPECT_TRUE(SamePlacement(*WindowPlacementFile::Load(), moved));
}

}  // namespace
}  // namespace engine
