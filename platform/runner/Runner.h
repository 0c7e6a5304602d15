#pragma once
// Runner: the run loop of the game executable.
//
// Windowed: an SDL window, real frame times, paced to the engine's target
// frame rate (60 unless the game sets another) on top of vsync, except the
// frames that wait on a scene load, the debug overlay (Backquote or F1); the
// window's place and size are kept between launches (WindowPlacementFile).
// Headless: the same loop with fixed 1/60 s frames, as fast as the machine
// goes, and no drawing at all (nothing is shown); the null renderer still
// measures text and sizes.
//
// In a browser (Runner.web.cpp) the page's animation frames drive the same
// frames one by one, and Run does not return: the page hears the exit code.
//
// A windowed frame counts for the game in whole ticks of 1/60 s (FrameClock),
// so that both kinds of run step the engine by the same exact lengths.
//
// Every run is recorded (ReplayRecorder): --record FILE writes the replay of
// the whole run to FILE when it ends, and without being asked the run keeps
// a replay up to the end of each fight the game marks (RunReplay::KeepRecent)
// among the last three in "<data folder>/replays" (RecentReplays), and one
// up to an error that stops the game as "replays/error.zanreplay".
//
// --replay FILE plays a replay back instead: headless, in a fresh data
// folder holding the recording's saved state (a temporary one, or the empty
// --data-dir given), with the recorded options and seed, frame for frame
// with the recorded ticks and inputs; each value the game checks must come
// as recorded, and the saved state at the end too. The first difference is
// logged with its frame number.
//
// A run ends when the game quits (or the window closes), when its script
// ends, when --seconds of frames have passed, or when a replay has played
// its last frame (or differed). Exit codes:
//   0  success (the script ran to its end or `quit`, or the game quit; a
//      replay came out as recorded)
//   1  failure: a script line failed, the script could not be read, start-up
//      threw, the screenshot or the replay could not be written, --seconds
//      ran out while a script was still running, or a replay differed from
//      its recording (the error line says which)
//   2  a bad command line, or a replay that cannot be played here: made by
//      another version, build or content, unreadable, or a --data-dir that
//      is not empty
// Every log line also goes to standard output with its level.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderContext.h"
#include "platform/runner/RunOptions.h"

namespace engine {

class RunSteps;

// What start-up code gets to build the first scene.
struct RunContext {
    Engine& engine;
    RunOptions& options;  // `rest` holds the game's own options
    RenderContext& render;
    bool headless;
    bool replaying;  // the inputs come from a replay: start nothing that feeds input
};

// What the run's replays need from the game.
struct ReplaySettings {
    // The game's authored build number; asked once the data folder is set.
    std::function<int()> buildNumber;
    // The data-folder entries (files or folders) holding the player's saved
    // state, copied into a replay at the start (StateFiles.h)...
    std::vector<std::string> startFiles;
    // ...and those of them compared at its end: what the simulation decides
    // (an identity drawn at random on a first launch, say, is not).
    std::vector<std::string> endFiles;
};

class Runner {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitUsage = 2;

    using Setup = std::function<void(RunContext&)>;

    explicit Runner(RunOptions options, ReplaySettings replay = {})
        : _options(std::move(options)), _replay(std::move(replay)) {}
    int Run(const Setup& setup);

    // Parses the command line, then runs; for main().
    static int Main(int argc, const char* const* argv, const Setup& setup, ReplaySettings replay = {});

    // The platform ran no frames for a while (a browser keeps a hidden tab's
    // page still): the next frame counts as a first one, not as a long one.
    static void ForgetFrameTime();

private:
    // The run, one frame per step (RunSteps.h); Run drives it.
    RunSteps Steps(Setup setup);

    RunOptions _options;
    ReplaySettings _replay;
};

}  // namespace engine
