#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A pseudo-random generator of one's own (not for secrets), with the draws
// of the shared `Random`: for code whose draws must neither disturb nor be
// disturbed by the shared sequence, and for tests that inject them.
class RandomGenerator {
public:
    // Seeded from the system's entropy source.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : gen_(seed) {}

    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    // [minInclusive, maxExclusive); min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1].
    float value();

private:
    std::mt19937 gen_;
};

}  // namespace engine
