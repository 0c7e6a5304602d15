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
// A run ends when the game quits (or the window closes), when its script
// ends, or when --seconds of frames have passed. Exit codes:
//   0  success (the script ran to its end or `quit`, or the game quit)
//   1  failure: a script line failed, the script could not be read, start-up
//      threw, the screenshot could not be written, or --seconds ran out while
//      a script was still running (the error line says which)
//   2  a bad command line
// Every log line also goes to standard output with its level.
#include <functional>

#include "platform/core/Engine.h"
#include "platform/render/RenderContext.h"
#include "platform/runner/RunOptions.h"

namespace engine {

// What start-up code gets to build the first scene.
struct RunContext {
    Engine& engine;
    RunOptions& options;  // `rest` holds the game's own options
    RenderContext& render;
    bool headless;
};

class Runner {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitUsage = 2;
    static constexpr double MaxFrameSeconds = 0.25;  // longer frames are counted as this long

    using Setup = std::function<void(RunContext&)>;

    explicit Runner(RunOptions options) : _options(std::move(options)) {}
    int Run(const Setup& setup);

    // Parses the command line, then runs; for main().
    static int Main(int argc, const char* const* argv, const Setup& setup);

private:
    RunOptions _options;
};

}  // namespace engine
