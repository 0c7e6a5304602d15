#include "platform/native/ControllerRumble.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "platform/native/VirtualController.h"

using engine::ControllerRumble;
using engine::VirtualController;

namespace {

TEST(ControllerRumble, MapsThePhoneAmplitudeOntoTheMotorRange) {
    const std::pair<int, int> cases[] = {
        {1, 0x0101}, {40, 10280}, {128, 32896}, {255, 0xFFFF},  // in range: amplitude x 257
        {0, 0}, {-7, 0}, {256, 0xFFFF}, {1000, 0xFFFF},         // out of range: clamped
    };
    for (auto [amplitude, strength] : cases) EXPECT_EQ(ControllerRumble::MotorStrength(amplitude), strength) << amplitude;
}

// The test machines have no game controller plugged in.
TEST(ControllerRumble, DoesNothingWithoutAController) {
    int reported = 0;
    engine::ScopedConnection c = ControllerRumble::Rumbled().Add([&](int, int) { ++reported; });
    EXPECT_FALSE(ControllerRumble::Connected());
    EXPECT_FALSE(ControllerRumble::Rumble(120, 40));
    EXPECT_EQ(reported, 0);
}

TEST(ControllerRumble, RumblesAConnectedControllerForTheDuration) {
    std::vector<std::pair<int, int>> received, reported;
    engine::ScopedConnection c =
        ControllerRumble::Rumbled().Add([&](int amplitude, int ms) { reported.emplace_back(amplitude, ms); });
    {
        VirtualController pad([&](std::uint16_t low, std::uint16_t high) { received.emplace_back(low, high); });
        ASSERT_TRUE(pad.Attached());
        EXPECT_TRUE(ControllerRumble::Connected());

        auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ControllerRumble::Rumble(40, 60));
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], std::make_pair(10280, 10280));
        EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{40, 60}}));

        // The controller layer ends the rumble once its duration has passed.
        while (received.size() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            VirtualController::Update();
        }
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1], std::make_pair(0, 0));
        // The controller layer counts whole milliseconds: allow for its rounding.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(55));

        EXPECT_FALSE(ControllerRumble::Rumble(0, 30));
        EXPECT_FALSE(ControllerRumble::Rumble(255, 0));  // no endless rumble
        EXPECT_EQ(received.size(), 2u);

        // The same strength again while it still runs: the device is not told
        // again (the rumble is extended), but the rumble is reported.
        EXPECT_TRUE(ControllerRumble::Rumble(40, 60));
        EXPECT_TRUE(ControllerRumble::Rumble(40, 60));
        EXPECT_EQ(received.size(), 3u);
        EXPECT_EQ(reported.size(), 3u);
    }
    // Unplugged: nothing to rumble any more.
    EXPECT_FALSE(ControllerRumble::Rumble(255, 30));
    EXPECT_EQ(reported.size(), 3u);
    ControllerRumble::Shutdown();
}

}  // namespace
