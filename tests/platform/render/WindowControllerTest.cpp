// A game controller's buttons reach Input through the window's event pump,
// as the Pad keys; the controller is a virtual one plugged in after the
// window opened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/core/Input.h"
#include "platform/native/VirtualController.h"
#include "platform/render/Window.h"

namespace {

using engine::Key;

class WindowControllerTest : public ::testing::Test {
protected:
    WindowControllerTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The dummy window never has the focus, and SDL holds controller
        // input back from an unfocused application unless told otherwise.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        engine::WindowSettings s;
        s.width = 100;
        s.height = 160;
        s.software = true;
        s.vsync = false;
        window = std::make_unique<engine::Window>(s);
    }
    ~WindowControllerTest() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    }
    // Pumps until `done` or a second has passed (device events take a few pumps).
    template <class F>
    bool PumpUntil(F done) {
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            window->PumpEvents(input);
            if (done()) return true;
            input.EndFrame();
        }
        return false;
    }
    engine::Input input;
    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowControllerTest, ControllerButtonsArriveAsPadKeysHeldUntilLetGo) {
    engine::VirtualController pad;
    if (!pad.Attached()) GTEST_SKIP() << "no virtual controllers in this SDL";
    for (int i = 0; i < 20; ++i) window->PumpEvents(input);  // the "added" event opens it

    for (Key k : {Key::PadA, Key::PadB, Key::PadStart, Key::PadLeftShoulder, Key::PadUp}) {
        ASSERT_TRUE(pad.SetButton(k, true)) << engine::KeyName(k);
        EXPECT_TRUE(PumpUntil([&] { return input.GetKeyDown(k); })) << engine::KeyName(k);
        EXPECT_TRUE(input.GetKey(k));
        ASSERT_TRUE(pad.SetButton(k, false));
        EXPECT_TRUE(PumpUntil([&] { return input.GetKeyUp(k); })) << engine::KeyName(k);
        EXPECT_FALSE(input.GetKey(k));
    }
    EXPECT_FALSE(pad.SetButton(Key::Space, true)) << "not a pad button";
}

}  // namespace
