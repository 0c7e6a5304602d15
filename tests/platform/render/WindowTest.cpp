// The window's event pump on SDL's window-less dummy driver: events pushed
// into SDL's queue as the desktop or the phone would send them.
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/AppFocus.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Tests share the process-wide AppFocus state and the SDL_VIDEODRIVER variable, so the constructor
// sets up what it needs and the destructor puts both back. `heard` is declared last and therefore
// goes first, before the vector its handler writes to.
class WindowTest : public zan::testing::EngineTest {
protected:
    WindowTest() {
        // SDL reads this when its video part starts, so it has to be set before the Window is
        // made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowSettings s;
        s.width = 300;
        s.height = 500;
        s.software = true;
        s.vsync = false;
        window = std::make_unique<Window>(s);
        heard = AppFocus::Changed().Add([this](bool focused) { changes.push_back(focused); });
    }
    ~WindowTest() override {
        // Puts the focus back whatever state a test ended in, because the focus test expects to
        // start focused.
        AppFocus::Set(true);
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(window->NativeWindow()));
        SDL_PushEvent(&e);
    }
    void PushEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    void Pump() { window->PumpEvents(Eng().GetInput()); }

    std::unique_ptr<Window> window;
    std::vector<bool> changes;
    ScopedConnection heard;
};

TEST_F(WindowTest, FocusFollowsTheWindowAndTheAppsBackgroundEvents) {
    ASSERT_TRUE(AppFocus::HasFocus()) << "a run starts focused";
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Pump();
    EXPECT_FALSE(AppFocus::HasFocus());
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // already away: no second change
    Pump();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Pump();
    EXPECT_TRUE(AppFocus::HasFocus());
    PushEvent(SDL_APP_WILLENTERBACKGROUND);
    Pump();
    EXPECT_FALSE(AppFocus::HasFocus());
    PushEvent(SDL_APP_DIDENTERFOREGROUND);
    Pump();
    EXPECT_TRUE(AppFocus::HasFocus());
    // Lost gives false, restored true, background false and foreground true. The minimise between
    // the first two adds no entry, since the focus was already gone.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(WindowTest, ThePlacementIsTheWindowedSize) {
    const WindowPlacement p = window->Placement();
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 500);
    EXPECT_FALSE(p.fullscreen);
}

}  // namespace
