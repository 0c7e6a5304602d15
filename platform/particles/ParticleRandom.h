#pragma once
// A small seeded generator (splitmix64) for particle emission: the same seed
// gives the same particles on every machine and library, so effects are
// repeatable in tests and replays.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 1) : _state(seed) {}
    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    // In [min, max] (either order).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

}  // namespace engine
