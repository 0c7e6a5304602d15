// The run loop's replays: --record, --replay, the recent replays it keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/debugui/OptionsPanel.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Storage.h"
#include "platform/replay/RecentReplays.h"
#include "platform/replay/Replay.h"
#include "platform/replay/RunReplay.h"
#include "platform/runner/Runner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace zan::testing {
namespace {

// A tiny game: a button "Go" whose clicks count up a saved number, checked
// by the replay; every third click ends a "fight".
class RunnerReplayTest : public ::testing::Test {
protected:
    RunnerReplayTest() { Log::SetConsoleEnabled(false); }
    ~RunnerReplayTest() override {
        Log::SetConsoleEnabled(true);
        Storage::SetPersistentDataPath("");  // the runs set it to folders that go with the test
    }

    std::string Path(const std::string& name) const { return dir.Path() + "/" + name; }
    // Each call overwrites the same file, so a path from an earlier call then leads to the new
    // script.
    std::string Script(const std::string& text) {
        std::ofstream(Path("script.txt")) << text;
        return Path("script.txt");
    }
    // Builds a new Runner and the same small game each time, so a recording and its replay run the
    // same code. They differ only in their arguments and in what a test changes in between, such
    // as build.
    int RunWith(std::vector<std::string> args) {
        ReplaySettings settings;
        // Reads the member when the runner asks, so a test can change build between two runs.
        settings.buildNumber = [this] { return build; };
        // Only the state folder counts as saved state, at the start and at the end. Other things
        // in the data folder, such as kept replays, stay out of the comparison.
        settings.startFiles = {"state"};
        settings.endFiles = {"state"};
        return Runner(RunOptions::Parse(args), settings).Run([this](RunContext& ctx) {
            // Lets a test see whether the runner told the game that it is being replayed.
            replaying = ctx.replaying;
            auto& canvas = SceneObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            auto& b = SceneObject::Create("Go", &canvas);
            b.AddComponent<RectTransform>().SetSizeDelta({200, 100});
            b.AddComponent<UIImage>();
            b.AddComponent<Button>().Clicked().Add([] {
                const std::string file = Storage::PersistentDataPath() + "/state/clicks";
                // The count is read from disk on each click, not held in memory. A replay can
                // therefore reach the same numbers only if the recording's start files were put
                // into its data folder first.
                const int clicks = (Storage::FileExists(file) ? std::stoi(Storage::ReadAllText(file)) : 0) + 1;
                Storage::CreateDirectory(Storage::PersistentDataPath() + "/state");
                Storage::WriteAllText(file, std::to_string(clicks));
                // Adds the new count to the recording's checks; in a replay the same call is
                // compared with the recorded value.
                RunReplay::Check("clicks", std::to_string(clicks));
                // The saved count decides, not the clicks of this run: starting from 10, the
                // second click makes 12 and keeps a replay.
                if (clicks % 3 == 0) RunReplay::KeepRecent();
            });
        });
    }
    // Creates the folder and returns its path. Path alone creates nothing.
    std::string Data(const std::string& name) {
        Storage::CreateDirectory(Path(name));
        return Path(name);
    }

    TempDir dir;
    LogCapture log;
    int build = 7;
    bool replaying = false;
};

TEST_F(RunnerReplayTest, ARecordedRunReplaysToTheSameEnd) {
    const std::string data = Data("played");
    Storage::CreateDirectory(data + "/state");
    Storage::WriteAllText(data + "/state/clicks", "10");  // a player with a history
    ASSERT_EQ(RunWith({"--headless", "--data-dir", data, "--seed", "77", "--script",
                       Script("tap Go\nwait 0.5\ntap Go\nwait 0.25\ntap Go\nwait 0.1\n"), "--record", Path("r.zanreplay"),
                       "--my-option"}),
              Runner::ExitOk);
    EXPECT_FALSE(replaying);
    const Replay r = Replay::Load(Path("r.zanreplay"));
    EXPECT_EQ(r.seed, 77u);
    // The runner does not know --my-option, so it is recorded for the game; the runner's own
    // options are not in the list.
    EXPECT_EQ(r.options, (std::vector<std::string>{"--my-option"}));
    // The state from before the first click, while endFiles holds the state after the third: 10
    // and 13.
    EXPECT_EQ(r.startFiles, (ReplayFiles{{"state/clicks", "10"}}));
    EXPECT_EQ(r.endFiles, (ReplayFiles{{"state/clicks", "13"}}));
    EXPECT_EQ(r.identity.build, 7);
    ASSERT_EQ(r.checks.size(), 3u);
    EXPECT_EQ(r.checks.back().value, "13");

    log.Clear();
    // An empty folder, so the 10 the clicks count from can only come from the recording.
    const std::string replayData = Data("replayed");
    EXPECT_EQ(RunWith({"--replay", Path("r.zanreplay"), "--data-dir", replayData}), Runner::ExitOk);
    EXPECT_TRUE(replaying);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Replay matches its recording: " + std::to_string(r.FrameCount()) +
                                                 " frames, 3 checks and the saved state at the end"));
    EXPECT_EQ(Storage::ReadAllText(replayData + "/state/clicks"), "13");
    EXPECT_EQ(Storage::ReadAllText(data + "/state/clicks"), "13") << "the player's own folder is not touched";
}

// A debug option a script uses (at a frame's start) is part of the run: its
// replay uses it at the same moment.
TEST_F(RunnerReplayTest, ADebugOptionAScriptUsesReplaysAsUsed) {
    // The command adds a check of its own, which makes its place in the run visible among the
    // click checks.
    const engine::DebugUI::PanelId panel = OptionsPanel::AddContainer({DebugOption::Command("Bonus", "", 0, [] {
        RunReplay::Check("bonus", "given");
    })});
    ASSERT_EQ(RunWith({"--headless", "--data-dir", Data("played"), "--script", Script("tap Go\noption Bonus\ntap Go\n"),
                       "--record", Path("r.zanreplay")}),
              Runner::ExitOk);
    const Replay r = Replay::Load(Path("r.zanreplay"));
    // Click, bonus, click: the option's check has to stand in the middle, as in the script.
    ASSERT_EQ(r.checks.size(), 3u);
    EXPECT_EQ(r.checks[1].name, "bonus");
    // Guards the loop below, which would pass without testing anything if no option event had been
    // recorded.
    bool recorded = false;
    for (const ReplayEvent& e : r.events)
        if (e.kind == ReplayEvent::Kind::Option) {
            recorded = true;
            EXPECT_EQ(e.phase, ReplayPhase::Poll) << "a script's option comes at the frame's start";
            // The option event and the check it caused share a frame, so the replay can use the
            // option at the same moment.
            EXPECT_EQ(e.frame, r.checks[1].frame);
        }
    EXPECT_TRUE(recorded);
    log.Clear();
    EXPECT_EQ(RunWith({"--replay", Path("r.zanreplay")}), Runner::ExitOk);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Replay matches its recording"));
    // The panel is registered outside the runs and had lasted through both of them. Without it the
    // replay cannot use the recorded option and has to fail.
    OptionsPanel::RemoveContainer(panel);
    log.Clear();
    EXPECT_EQ(RunWith({"--replay", Path("r.zanreplay")}), Runner::ExitFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the recording uses the debug option \"Bonus\", which this run does not have"));
}

TEST_F(RunnerReplayTest, AlteredInputsReportTheFirstDifferingFrame) {
    ASSERT_EQ(RunWith({"--headless", "--data-dir", Data("played"), "--script", Script("tap Go\nwait 0.5\ntap Go\n"),
                       "--record", Path("r.zanreplay")}),
              Runner::ExitOk);
    Replay r = Replay::Load(Path("r.zanreplay"));
    ASSERT_EQ(r.checks.size(), 2u);
    // The frame of the second click's check. Events from one frame before it onward move by ten,
    // while the script's own lines stay where they are.
    const long second = r.checks[1].frame;
    // The second tap comes ten frames later.
    for (ReplayEvent& e : r.events)
        if (e.frame >= second - 1 && e.kind != ReplayEvent::Kind::Line) e.frame += 10;
    r.Save(Path("altered.zanreplay"));
    log.Clear();
    EXPECT_EQ(RunWith({"--replay", Path("altered.zanreplay")}), Runner::ExitFailed);
    // The report names the frame where the recording has the check, not the later frame where the
    // moved click comes.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Replay differs from its recording at frame " + std::to_string(second) +
                                                  ": the recording has clicks = \"2\", the replay has not"))
        << (log.Texts(LogLevel::Error).empty() ? "" : log.Texts(LogLevel::Error).back());
}

TEST_F(RunnerReplayTest, AReplayOfAnotherBuildOrContentIsRefused) {
    ASSERT_EQ(RunWith({"--headless", "--data-dir", Data("played"), "--script", Script("tap Go\n"), "--record",
                       Path("r.zanreplay")}),
              Runner::ExitOk);
    build = 8;
    // A refused replay is a usage error, unlike one that plays and then differs, which gives
    // ExitFailed.
    EXPECT_EQ(RunWith({"--replay", Path("r.zanreplay")}), Runner::ExitUsage);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "This replay was made by another game (version"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "build 7"));
    // Set back so that the content is the only part of the identity that differs in the second
    // half.
    build = 7;
    Replay other = Replay::Load(Path("r.zanreplay"));
    other.identity.content = "0000000000000000";
    other.Save(Path("other.zanreplay"));
    log.Clear();
    EXPECT_EQ(RunWith({"--replay", Path("other.zanreplay")}), Runner::ExitUsage);
    // The message shows 12 characters of the content digest, although the altered one has 16.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "content 000000000000); this is"));
}

TEST_F(RunnerReplayTest, AReplayNeedsAnEmptyDataFolderAndAReadableFile) {
    ASSERT_EQ(RunWith({"--headless", "--data-dir", Data("played"), "--script", Script("tap Go\n"), "--record",
                       Path("r.zanreplay")}),
              Runner::ExitOk);
    // The folder of the recorded run already holds its saved clicks, so it cannot be used for the
    // replay.
    EXPECT_EQ(RunWith({"--replay", Path("r.zanreplay"), "--data-dir", Path("played")}), Runner::ExitUsage);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "--replay needs an empty data folder; " + Path("played") + " holds files"));
    // The format number is right, so reading gets past it and stops at the first missing field,
    // which the message names after the path.
    std::ofstream(Path("broken.zanreplay")) << "{\"zanReplay\": 1}";
    EXPECT_EQ(RunWith({"--replay", Path("broken.zanreplay")}), Runner::ExitUsage);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot play the replay: " + Path("broken.zanreplay") + ": version: missing"));
}

TEST_F(RunnerReplayTest, TheRunKeepsReplaysOfItsLastFightsAndOfAnError) {
    const std::string data = Data("played");
    std::string script;
    // Twelve clicks from a count of zero keep a replay at 3, 6, 9 and 12; the one from 3 is pushed
    // out.
    for (int i = 0; i < 12; ++i) script += "tap Go\nwait 0.1\n";  // four "fights"
    ASSERT_EQ(RunWith({"--headless", "--data-dir", data, "--script", Script(script)}), Runner::ExitOk);
    EXPECT_EQ(Storage::ListFolder(data + "/replays"),
              (std::vector<std::string>{"fight-1.zanreplay", "fight-2.zanreplay", "fight-3.zanreplay"}));
    const Replay newest = Replay::Load(RecentReplays::PathOf(data, 1));
    // A kept replay holds the state at the moment it was kept, so its end files can be compared
    // like those of a recording.
    EXPECT_EQ(newest.endFiles, (ReplayFiles{{"state/clicks", "12"}}));
    EXPECT_EQ(newest.checks.back().value, "12");
    // Slot 3 is the oldest one left, from the sixth click.
    EXPECT_EQ(Replay::Load(RecentReplays::PathOf(data, 3)).checks.back().value, "6");
    log.Clear();
    // Slot 2 was cut at the ninth click while the run went on to twelve, and it still replays to a
    // matching end.
    EXPECT_EQ(RunWith({"--replay", RecentReplays::PathOf(data, 2)}), Runner::ExitOk);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Replay matches its recording"));

    // An error that stops the run is kept too, and its replay runs into it again.
    struct Failing : InputSource {
        // Counts from zero in each run, because the set-up below makes a new source each time. The
        // error therefore comes at the same poll in the replay.
        int polls = 0;
        void Poll(Input&) override {
            if (++polls == 30) throw std::runtime_error("broken");
        }
    };
    const std::string data2 = Data("failing");
    ReplaySettings settings;
    settings.buildNumber = [] { return 7; };
    // A game without the button: its only part is the failing source, added during set-up in
    // recorded and replayed runs alike.
    auto run = [&](std::vector<std::string> args) {
        // The fault is the game's own: the replay's run has it too.
        return Runner(RunOptions::Parse(args), settings).Run(
            [](RunContext& ctx) { ctx.engine.GetInput().AddSource(std::make_shared<Failing>()); });
    };
    // The five seconds only bound the run; the error at the thirtieth poll ends it first.
    EXPECT_EQ(run({"--headless", "--data-dir", data2, "--seconds", "5"}), Runner::ExitFailed);
    const std::string kept = RecentReplays::ErrorPath(data2);
    EXPECT_EQ(kept, data2 + "/replays/error.zanreplay");
    ASSERT_TRUE(Storage::FileExists(kept));
    // The frame that threw is counted as well, or the replay would stop one frame before the
    // error.
    EXPECT_EQ(Replay::Load(kept).FrameCount(), 30);
    log.Clear();
    // Running into the recorded error again still gives ExitFailed, so the log has to show that it
    // came at frame 30.
    EXPECT_EQ(run({"--replay", kept}), Runner::ExitFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Replay: the game stopped on an error at frame 30"));
}

}  // namespace
}  // namespace zan::testing
