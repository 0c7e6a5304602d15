#pragma once
// Normally distributed samples (the sine branch of the Box-Muller transform).
#include <memory>

#include "framework/utils/RandomExtensions.h"

class GaussianRandom {
public:
    // Without a generator, uses a new default-seeded one of its own.
    explicit GaussianRandom(float mean = 0, float dev = 1, std::shared_ptr<Halvorn::Utils::Random> random = nullptr);

    float Sample();

    std::shared_ptr<Halvorn::Utils::Random> random;
    float mean;
    float dev;
};
