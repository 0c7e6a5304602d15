/*
 * Evaluates power-based curves on a progress value, which is not clamped here.
 */
#include "framework/utils/LerpCurves.h"

#include <cmath>

namespace Halvorn::Utils {

std::function<float(float)> LerpCurves::EaseInOut(float power) {
    return [power](float x) {
        if (x < 0.5f) return 0.5f * std::pow(2 * x, power);
        // With power 2, x = 0.75 gives 0.5 + 0.5 * (1 - 0.25) = 0.875.
        return 0.5f + 0.5f * (1 - std::pow(1 - 2 * (x - 0.5f), power));
    };
}

float LerpCurves::LerpFuncs::Bounce(float constant, float multiplier, float power, float value) {
    return constant + multiplier * (1 - std::pow(2 * std::abs(value - 0.5f), power));
}

}  // namespace Halvorn::Utils
