#include "platform/replay/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zan::testing {
namespace {

using engine::FrameClock;
constexpr double Tick = FrameClock::TickSeconds;

TEST(FrameClockTest, SteadyFrameRatesCountWholeTicks) {
    struct Case {
        double seconds;
        int ticks;
    };
    for (const Case c : {Case{1.0 / 60, 1}, Case{1.0 / 30, 2}, Case{1.0 / 20, 3}}) {
        FrameClock clock;
        for (int i = 0; i < 100; ++i) ASSERT_EQ(clock.Next(c.seconds), c.ticks) << c.seconds << " s, frame " << i;
    }
}

// Jittery and uneven frames: the ticks counted keep within a tick of
// the real time that passed, so the game clock never drifts.
TEST(FrameClockTest, TheGameClockKeepsUpWithRealTime) {
    FrameClock clock;
    double real = 0;
    long ticks = 0;
    const double pattern[] = {0.0161, 0.0172, 0.0159, 0.0208, 0.0125, 0.0333, 0.0170};
    for (int i = 0; i < 700; ++i) {
        const double dt = pattern[i % 7];
        real += dt;
        ticks += clock.Next(dt);
        ASSERT_LE(std::abs(ticks * Tick - real), Tick + 1e-9) << "frame " << i;
    }
}

TEST(FrameClockTest, LongFramesAreCutAndEarlyFramesStillMoveTheGameOn) {
    FrameClock clock;
    EXPECT_EQ(clock.Next(3.0), FrameClock::MaxTicks) << "the machine slept: no jump";
    EXPECT_EQ(clock.Next(1.0 / 60), 2) << "at most one tick of the cut frame is carried";
    FrameClock loading;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(loading.Next(0.001), 1);
    // Counted ahead by at most a tick: the next 2-tick frame gives 1.
    EXPECT_EQ(loading.Next(2.0 / 60), 1);
    EXPECT_EQ(loading.Next(1.0 / 60), 1);
    EXPECT_EQ(loading.Next(-1), 1) << "a clock going back counts as an early frame";
}

}  // namespace
}  // namespace zan::testing
