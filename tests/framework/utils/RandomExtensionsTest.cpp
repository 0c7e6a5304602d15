/*
 * Checks the range, spread and scaling of uniform draws. Equally seeded generators give equal
 * draws, so scaled forms can be compared with a plain one.
 */
#include "framework/utils/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>

using Halvorn::Utils::Random;
using Halvorn::Utils::RandomExtensions;

namespace {

TEST(RandomExtensionsTest, NextFloatStaysInItsRangeAndScales) {
    Random r, same;
    // The bounds start at opposite ends, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float v = RandomExtensions::NextFloat(r);
        EXPECT_GE(v, 0.f);
        EXPECT_LT(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // (max - min) * u + min, from the same draw.
    Random a(11), b(11), c(11);
    float u = RandomExtensions::NextFloat(a);
    EXPECT_FLOAT_EQ(RandomExtensions::NextFloat(b, 4), 4 * u);
    EXPECT_FLOAT_EQ(RandomExtensions::NextFloat(c, -2, 6), 8 * u - 2);
    // Default-constructed generators repeat.
    Random d;
    // The generator named same is still unused here; r has already advanced by 2000 draws.
    EXPECT_EQ(RandomExtensions::NextDouble(same), RandomExtensions::NextDouble(d));
}

}  // namespace
