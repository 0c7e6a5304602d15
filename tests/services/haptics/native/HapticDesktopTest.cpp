/*
 * Checks which cues reach a virtual controller, at what strength, and when the cooldown drops
 * them. The tests move engine time with Eng().Step, so they land on the edge of a cooldown without
 * real waiting.
 */
#include "services/haptics/native/HapticDesktop.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/native/VirtualController.h"
#include "tests/support/TestEngine.h"

using namespace Halvorn::Native;

namespace {

class HapticDesktopTest : public zan::testing::EngineTest {};

TEST_F(HapticDesktopTest, CuesRumbleAtTheirProfilesAmplitude) {
    std::vector<int> strengths;
    engine::VirtualController pad([&](std::uint16_t low, std::uint16_t high) {
        EXPECT_EQ(low, high);
        if (low) strengths.push_back(low);
    });
    ASSERT_TRUE(pad.Attached());
    HapticDesktop haptics(45);
    EXPECT_TRUE(haptics.HapticSupported());
    haptics.HapticImpact(HapticImpactType::Light);
    Eng().Step(0.050);
    haptics.HapticImpact(HapticImpactType::Light);  // within 20 + 45 ms: dropped
    // 50 + 15 = 65 ms, just the end of Light's 20 + 45, so Error plays.
    Eng().Step(0.015);
    haptics.HapticNotification(HapticNotificationType::Error);
    // A byte amplitude times 257 spans 16 bits: 40 gives 10280, 255 would give 65535.
    EXPECT_EQ(strengths, (std::vector<int>{40 * 257, 220 * 257}));
}

TEST_F(HapticDesktopTest, WithoutAControllerCuesGoNowhere) {
    HapticDesktop haptics(45);
    EXPECT_TRUE(haptics.HapticSupported());  // a controller plugged in later is used
    haptics.HapticImpact(HapticImpactType::Heavy);
    EXPECT_TRUE(haptics.OnCooldown());
    // Heavy's 80 ms plus the 45 ms cooldown.
    Eng().Step(0.125);
    EXPECT_FALSE(haptics.OnCooldown());
}

}  // namespace
