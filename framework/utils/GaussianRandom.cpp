/*
 * Turns two uniform draws into one normal sample, scaled by dev and shifted by mean.
 */
#include "framework/utils/GaussianRandom.h"

#include <cmath>

using Halvorn::Utils::RandomExtensions;

GaussianRandom::GaussianRandom(float mean_, float dev_, std::shared_ptr<Halvorn::Utils::Random> random_)
    : random(random_ ? std::move(random_) : std::make_shared<Halvorn::Utils::Random>()), mean(mean_), dev(dev_) {}

float GaussianRandom::Sample() {
    float u = RandomExtensions::NextFloat(*random, 1);
    float v = RandomExtensions::NextFloat(*random, 1);
    constexpr float TwoPi = 6.2831855f;
    // Taking 1 - u turns a draw of 0 into log(1), which yields the mean, instead of log(0).
    return mean + std::sqrt(-2.0f * std::log(1.0f - u)) * std::sin(TwoPi * (1.0f - v)) * dev;
}
