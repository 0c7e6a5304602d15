/*
 * Pins the curves at points whose results can be worked out by hand.
 */
#include "framework/utils/LerpCurves.h"

#include <gtest/gtest.h>

using Halvorn::Utils::LerpCurves;

namespace {

TEST(LerpCurvesTest, EaseInOutOfPowerTwo) {
    auto f = LerpCurves::EaseInOut(2);
    // The lower half is 2 * x^2, so 0.25 gives 0.125; the upper half mirrors it, so 0.75 gives 1 -
    // 0.125.
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1, 1}};
    for (auto [x, y] : cases) EXPECT_FLOAT_EQ(f(x), y) << x;
    auto cubic = LerpCurves::EaseInOut(3);
    EXPECT_FLOAT_EQ(cubic(0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(cubic(0.75f), 0.9375f);
}

TEST(LerpCurvesTest, BounceIsConstantAtTheEndsAndPeaksInTheMiddle) {
    const std::pair<float, float> cases[] = {{0, 0}, {1, 0}, {0.5f, 1}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (auto [v, y] : cases) EXPECT_FLOAT_EQ(LerpCurves::LerpFuncs::Bounce(0, 1, 2, v), y) << v;
    // The second argument is a height added to the first, not an end value: the peak is 2 + 3 = 5.
    EXPECT_FLOAT_EQ(LerpCurves::LerpFuncs::Bounce(2, 3, 1, 0.5f), 5);
    EXPECT_FLOAT_EQ(LerpCurves::LerpFuncs::Bounce(2, 3, 1, 0), 2);
}

}  // namespace
