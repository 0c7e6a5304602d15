/*
 * Rebuilds one sample by hand from an equally seeded generator, then checks the mean and deviation
 * of a default-constructed distribution.
 */
#include "framework/utils/GaussianRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Halvorn::Utils::Random;
using Halvorn::Utils::RandomExtensions;

namespace {

TEST(GaussianRandomTest, SamplesFollowTheBoxMullerSineBranch) {
    auto gen = std::make_shared<Random>(5);
    // A separate generator, because drawing from gen would advance the one g uses.
    Random copy(5);
    GaussianRandom g(10, 2, gen);
    float u = RandomExtensions::NextFloat(copy, 1), v = RandomExtensions::NextFloat(copy, 1);
    // As u can be 0 but not 1, 1 - u keeps the logarithm finite.
    float expected = 10 + std::sqrt(-2.f * std::log(1 - u)) * std::sin(6.2831855f * (1 - v)) * 2;
    EXPECT_FLOAT_EQ(g.Sample(), expected);

    GaussianRandom standard;
    double sum = 0, sq = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        double s = standard.Sample();
        ASSERT_TRUE(std::isfinite(s));
        sum += s;
        sq += s * s;
    }
    double mean = sum / n;
    EXPECT_NEAR(mean, 0, 0.05);
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 1, 0.05);
}

}  // namespace
