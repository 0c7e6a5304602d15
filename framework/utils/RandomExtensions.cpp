#include "framework/utils/RandomExtensions.h"

#include <cmath>
#include <cstdint>

namespace Halvorn::Utils {

double RandomExtensions::NextDouble(Random& rand) {
    std::uint64_t a = rand() >> 5, b = rand() >> 6;  // 27 + 26 bits
    return static_cast<double>(a * 67108864ull + b) / 9007199254740992.0;
}

int RandomExtensions::Next(Random& rand, int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(NextDouble(rand) * maxExclusive);
}

float RandomExtensions::NextFloat(Random& rand, float max) {
    // A double just below 1 rounds to 1.0f; keep the half-open range, which
    // callers such as ln(1 - u) rely on.
    float v = static_cast<float>(NextDouble(rand));
    if (v >= 1.0f) v = std::nextafter(1.0f, 0.0f);
    return v * max;
}

float RandomExtensions::NextFloat(Random& rand, float min, float max) { return (max - min) * NextFloat(rand) + min; }

}  // namespace Halvorn::Utils
