#pragma once
// The toolkit's pseudo-random generator and its float helpers. A
// default-constructed generator always starts from the same seed, so runs
// that do not seed on purpose repeat.
#include <random>

namespace Halvorn::Utils {

using Random = std::mt19937;

struct RandomExtensions {
    // Uniform in [0, 1), with 53 bits.
    static double NextDouble(Random& rand);
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    static int Next(Random& rand, int maxExclusive);
    // NextDouble in single precision (kept below 1), times `max`.
    static float NextFloat(Random& rand, float max = 1);
    static float NextFloat(Random& rand, float min, float max);
};

}  // namespace Halvorn::Utils
