/*
 * Opens and closes the debug overlay with real SDL key events and counts how often a registered
 * panel is drawn. Key events wait in SDL's queue until PumpEvents hands them on, and panels are
 * drawn only by RenderFrame, so each step needs both calls in that order. Without a display, the
 * test starts its own binary under Xvfb and takes over the result.
 */
#include "platform/debugui/DebugOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/debugui/DebugUI.h"

extern char** environ;

namespace engine {
namespace {

void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

// Needs a display: without one, the test runs itself again under Xvfb.
TEST(DebugOverlayTest, OpensWithItsKeysAndDrawsPanelsOnlyWhileOpen) {
    // xvfb-run sets DISPLAY for its child, so the second run goes past this block and does not
    // start a third.
    if (!std::getenv("DISPLAY")) {
        if (access("/usr/bin/xvfb-run", X_OK) != 0) GTEST_SKIP() << "no display and no xvfb-run";
        std::string self = "/proc/self/exe";
        char path[4096];
        // The link is resolved here because in the new process /proc/self would mean that process.
        // readlink adds no terminator, so one byte is left free for it.
        ssize_t n = readlink(self.c_str(), path, sizeof path - 1);
        ASSERT_GT(n, 0);
        path[n] = '\0';
        std::string filter = "--gtest_filter=DebugOverlayTest.*";
        const char* argv[] = {"xvfb-run", "-a", path, filter.c_str(), nullptr};
        // Must come before the spawn, which passes on the current environment.
        setenv("ASAN_OPTIONS", "detect_leaks=0:handle_segv=0", 1);  // the GL driver's own allocations
        pid_t pid;
        ASSERT_EQ(posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run under Xvfb failed";
        return;
    }
    Engine engine;
    WindowSettings settings;
    settings.hidden = true;
    Window window(settings);
    RenderContext ctx(window.GetRenderer());
    int drawn = 0;
    // Added before any overlay exists, and removed only after it has gone: panels do not depend on
    // the overlay's life.
    auto panel = DebugUI::AddPanel("Probe", [&] { ++drawn; });
    {
        // The inner scope destroys the overlay while its window and render context still exist.
        DebugOverlay overlay(window, ctx);
        EXPECT_TRUE(DebugUI::Available());
        EXPECT_FALSE(DebugUI::IsOpen());
        ctx.RenderFrame();
        EXPECT_EQ(drawn, 0);

        PressKey(SDLK_F1);
        window.PumpEvents(engine.GetInput());
        EXPECT_TRUE(DebugUI::IsOpen());
        EXPECT_FALSE(engine.GetInput().GetKeyDown(Key::F1)) << "the overlay's key stays out of the game's input";
        ctx.RenderFrame();
        ctx.RenderFrame();
        EXPECT_EQ(drawn, 2);

        PressKey(SDLK_BACKQUOTE);
        window.PumpEvents(engine.GetInput());
        EXPECT_FALSE(DebugUI::IsOpen());
        ctx.RenderFrame();
        // Still 2: the frame rendered after closing did not draw the panel.
        EXPECT_EQ(drawn, 2);
    }
    EXPECT_FALSE(DebugUI::Available());
    DebugUI::RemovePanel(panel);
}

}  // namespace
}  // namespace engine
