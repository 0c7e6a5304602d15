// The browser's run loop. A page may not block between frames, so the run's
// steps (RunSteps.h) live on the heap and the browser calls one step per
// animation frame (emscripten_set_main_loop). Run does not return to its
// caller, whose stack the browser drops once start-up is through; when the
// run ends, the page hears the exit code (Module.zanRunEnded).
//
// The page's own events reach the run through the functions at the end: a
// hidden tab holds the game as a lost focus does on the desktop, and the
// safe area comes from the page's CSS insets (platform/web/page/zan-page.js).
#include <emscripten.h>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/AppFocus.h"
#include "platform/core/Log.h"
#include "platform/runner/RunSteps.h"
#include "platform/runner/Runner.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

struct BrowserRun {
    std::unique_ptr<Runner> runner;  // the steps run on it
    std::optional<RunSteps> steps;
};
BrowserRun* g_run = nullptr;
bool g_framed = false;  // the first frame ran

// How long each recent frame took to run (its logic and drawing calls, in
// ms), oldest first: page diagnostics for measurements (ZanFrameTimes).
constexpr std::size_t FramesKept = 8192;
std::vector<float> g_frameMs;

void EndRun(int code) {
    emscripten_cancel_main_loop();
    delete g_run;
    g_run = nullptr;
    EM_ASM({ if (Module.zanRunEnded) Module.zanRunEnded($0); }, code);
}

void OneFrame() {
    if (!g_run) return;
    const double start = emscripten_get_now();
    bool goesOn = false;
    try {
        goesOn = g_run->steps->Next();
    } catch (const std::exception& e) {
        Log::Error(std::string("The run stopped on an error: ") + e.what());
        EndRun(Runner::ExitFailed);
        return;
    }
    if (g_frameMs.size() == FramesKept) g_frameMs.erase(g_frameMs.begin(), g_frameMs.begin() + FramesKept / 2);
    g_frameMs.push_back(static_cast<float>(emscripten_get_now() - start));
    if (goesOn && !g_framed) {
        g_framed = true;
        EM_ASM({ if (Module.zanFirstFrame) Module.zanFirstFrame(); });
    }
    if (!goesOn) EndRun(g_run->steps->ExitCode());
}

}  // namespace

int Runner::Run(const Setup& setup) {
    g_run = new BrowserRun;
    g_run->runner = std::make_unique<Runner>(std::move(_options), std::move(_replay));
    g_run->steps.emplace(g_run->runner->Steps(setup));
    EM_ASM({ if (Module.zanRunStarted) Module.zanRunStarted(); });
    // 0 frames per second: one step per animation frame of the browser. The
    // first step is start-up and the first frame.
    emscripten_set_main_loop(OneFrame, 0, 1);
    return ExitOk;  // not reached
}

}  // namespace engine

// --- Called by the page ---------------------------------------------------

extern "C" {

// The tab was hidden (1) or shown again (0). The browser runs no frames
// while hidden, so the frame after it counts as a short one.
EMSCRIPTEN_KEEPALIVE void ZanPageHidden(int hidden) {
    try {
        engine::AppFocus::Set(!hidden);
        if (!hidden) engine::Runner::ForgetFrameTime();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The page's visibility change failed: ") + e.what());
    }
}

// The recent frames' times (see g_frameMs); `count` gets how many. Valid
// until the next frame.
EMSCRIPTEN_KEEPALIVE const float* ZanFrameTimes(int* count) {
    *count = static_cast<int>(engine::g_frameMs.size());
    return engine::g_frameMs.data();
}

// The part of the canvas that notches and system bars leave free, in canvas
// pixels from its bottom-left corner; a width or height of 0 or less clears it.
EMSCRIPTEN_KEEPALIVE void ZanSetSafeArea(float x, float y, float width, float height) {
    if (width <= 0 || height <= 0)
        engine::Screen::ClearSafeArea();
    else
        engine::Screen::SetSafeArea({x, y, width, height});
}

}
