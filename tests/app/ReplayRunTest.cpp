// End to end: replays of the real game. A scripted tutorial run, recorded,
// plays back to the same saved files and fight log; altered inputs part at
// the first frame they change; another content version is refused; a
// windowed run plays back headless; the fight the game kept by itself
// replays too.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

namespace fs = std::filesystem;
using app::ReadFile;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;
using app::kTutorialFight;

// The files of the saved values, by name.
std::map<std::string, std::string> SavedFiles(const std::string& data) {
    std::map<std::string, std::string> files;
    // Reads whole contents, so comparing two of these maps fails on a missing file, an extra one
    // or a single differing byte. The iterator throws if the save3 folder does not exist, so a run
    // that saved nothing cannot pass as an empty map.
    for (const auto& entry : fs::directory_iterator(data + "/save3"))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path().string());
    return files;
}

// The fight as the log tells it: monsters set up, combat, deaths, sounds,
// tutorial prompts and game states, in order.
std::vector<std::string> FightLog(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t end = output.find('\n', at);
        const std::string line = output.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // The three game states must be the whole line, since such short words could turn up
        // inside other messages; the marks below may stand anywhere in a line.
        bool kept = line == "[info] Intro" || line == "[info] Game" || line == "[info] Win";
        for (const char* mark : {"Setting monster", "DIES", "[info] Sound: ", "Tutorial prompt: ", "Fight already setup"})
            kept = kept || line.find(mark) != std::string::npos;
        if (kept) lines.push_back(line);
        // A last line without a newline is still kept before the loop ends here. Going on would
        // set `at` to npos + 1, which wraps to 0, and the scan would start again for ever.
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

// Each test records one run of the real program and then plays the recording back in a second
// process, so the two share nothing but the files passed between them.
class ReplayRunTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.Path() + "/" + name; }
    RunResult Record(const std::string& script, const std::string& data, const std::string& replay) {
        const std::string path = WriteFile(dir.Path(), "script.txt", script);
        return RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", data, "--script", path, "--record", replay},
                          Path("record.out"));
    }
    // The replay gets no data folder unless `extra` names one; a test that compares saved files
    // has to pass --data-dir itself.
    RunResult Replay(const std::string& replay, const std::vector<std::string>& extra = {},
                     const std::map<std::string, std::string>& env = {}) {
        std::vector<std::string> args = {ZAN_EXECUTABLE, "--replay", replay};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram(args, Path("replay.out"), env);
    }

    // The framework builds a new fixture for each test, so the fixed names used in this folder do
    // not clash between tests.
    TempDir dir;
};

TEST_F(ReplayRunTest, ARecordedTutorialFightReplaysToTheSameSavedFilesAndFightLog) {
    const std::string played = Path("played");
    RunResult r = Record(kTutorialFight, played, Path("tutorial.zanreplay"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("[info] Replay written to " + Path("tutorial.zanreplay")), std::string::npos) << r.output;
    const std::vector<std::string> log = FightLog(r.output);
    // Two empty logs would compare equal further down, so the recorded fight must first have left
    // a real trace.
    ASSERT_GT(log.size(), 20u) << r.output;

    const std::string replayed = Path("replayed");
    RunResult again = Replay(Path("tutorial.zanreplay"), {"--data-dir", replayed});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("[info] Replay matches its recording: "), std::string::npos) << again.output;
    EXPECT_EQ(SavedFiles(replayed), SavedFiles(played));
    EXPECT_EQ(FightLog(again.output), log);
    EXPECT_FALSE(fs::exists(replayed + "/replays")) << "a replay keeps no replays of its own";

    // The game kept the fight by itself; that replay plays too.
    const std::string kept = played + "/replays/fight-1.zanreplay";
    ASSERT_TRUE(fs::exists(kept));
    // One fight was played, so exactly one may have been kept.
    EXPECT_FALSE(fs::exists(played + "/replays/fight-2.zanreplay"));
    RunResult fight = Replay(kept);
    EXPECT_EQ(fight.exitCode, 0) << fight.output;
    EXPECT_NE(fight.output.find("[info] Replay matches its recording: "), std::string::npos) << fight.output;
}

// The attack tap of the tutorial fight is dropped: the run parts from the
// recording at the first value recorded from that frame on.
TEST_F(ReplayRunTest, AReplayWithAlteredInputsReportsTheFirstDifferingFrame) {
    RunResult r = Record(kTutorialFight, Path("played"), Path("r.zanreplay"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json doc = nlohmann::json::parse(ReadFile(Path("r.zanreplay")));
    nlohmann::json& events = doc["events"];
    long tapFrame = -1;
    // An event holds its frame at index 0, its kind at 2 and a script line's text at 3. The kind
    // is tested first because indexing a non-const JSON array past its end would lengthen it with
    // nulls.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i][2] == "line" && events[i][3] == "tap AttackButton") tapFrame = events[i][0];
    ASSERT_GT(tapFrame, 0);
    nlohmann::json kept = nlohmann::json::array();
    // Drops the pointer events of the tap's frame and the next: for a tap at frame 120, those at
    // 120 and 121 go and one at 122 stays. The script line's own event is kept.
    for (const auto& e : events)
        if (!(e[0] >= tapFrame && e[0] <= tapFrame + 1 && (e[2] == "pointer-down" || e[2] == "pointer-up")))
            kept.push_back(e);
    ASSERT_EQ(kept.size() + 2, events.size()) << "the tap's press and release";
    // `events` refers into `doc`, so this changes the document written out below, while its
    // recorded checks stay as they were.
    events = kept;
    long firstChanged = -1;
    // Takes the first check at or after the tap, which relies on the checks being in frame order:
    // with checks at 100, 110 and 130 and the tap at 120, the difference is expected at 130.
    for (const auto& c : doc["checks"])
        if (c[0] >= tapFrame) {
            firstChanged = c[0];
            break;
        }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // replay opens it.
    std::ofstream(Path("altered.zanreplay")) << doc.dump();

    RunResult again = Replay(Path("altered.zanreplay"));
    EXPECT_EQ(again.exitCode, 1) << again.output;
    // The colon after the number keeps frame 130 from matching a report of frame 1305.
    EXPECT_NE(again.output.find("[error] Replay differs from its recording at frame " + std::to_string(firstChanged) +
                                ": "),
              std::string::npos)
        << again.output;
}

TEST_F(ReplayRunTest, AReplayRecordedByAnotherContentVersionIsRefused) {
    RunResult r = Record("wait-for PlayButton 10\nwait 0.5\n", Path("played"), Path("r.zanreplay"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The same game with one balance table changed.
    const std::string content = Path("content");
    // Works on a copy, so the source tree that other tests read stays untouched.
    fs::copy(std::string(ZAN_SOURCE_DIR) + "/content", content, fs::copy_options::recursive);
    std::string table = ReadFile(content + "/tables/EmberwingPlayer.json");
    // A space before the closing brace leaves the JSON valid and its values equal, so the refusal
    // must come from the file's bytes and not from a changed number.
    table.insert(table.rfind('}'), " ");
    std::ofstream(content + "/tables/EmberwingPlayer.json") << table;
    RunResult again = Replay(Path("r.zanreplay"), {}, {{"ZAN_CONTENT_DIR", content}});
    // Refusal has its own exit code: 0 is a match, 1 a difference found while playing, 2 a replay
    // not played at all.
    EXPECT_EQ(again.exitCode, 2) << again.output;
    EXPECT_NE(again.output.find("[error] This replay was made by another game (version "), std::string::npos)
        << again.output;
    EXPECT_NE(again.output.find("it cannot be played here"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("Setting monster"), std::string::npos) << "nothing was played";
}

TEST_F(ReplayRunTest, AWindowedRunPlaysBackHeadlessToTheSameEnd) {
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const std::string played = Path("played");
    // Only the recorded run's folder is prepared this way. The replay starts on a folder without
    // it and must still end with the same saved files.
    app::MarkTutorialPlayed(played);
    const std::string script = std::string(app::kIntroToFight) + "wait 1\nkey Space\nwait 1.2\nkey Space\nwait 1\n";
    const std::string path = WriteFile(dir.Path(), "window.txt", script);
    // The -a option lets xvfb-run pick a free display number, so runs side by side do not collide.
    // The sanitizer options turn off the leak check and its handling of segmentation faults.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", played, "--script", path, "--record",
                              Path("window.zanreplay")},
                             Path("window.out"), {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> log = FightLog(r.output);
    // Makes sure the key presses landed an attack; without one, equal logs would say little about
    // replayed input.
    ASSERT_NE(std::find(log.begin(), log.end(), "[info] Sound: Attack"), log.end()) << r.output;

    const std::string replayed = Path("replayed");
    // Started without xvfb-run, so the playback does not get the virtual display the recording
    // had.
    RunResult again = Replay(Path("window.zanreplay"), {"--data-dir", replayed});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("[info] Replay matches its recording: "), std::string::npos) << again.output;
    EXPECT_EQ(SavedFiles(replayed), SavedFiles(played));
    EXPECT_EQ(FightLog(again.output), log);
}

}  // namespace
}  // namespace zan::testing
