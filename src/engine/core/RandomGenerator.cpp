#include "engine/core/RandomGenerator.h"

namespace engine {

RandomGenerator::RandomGenerator() : gen_(std::random_device{}()) {}

int RandomGenerator::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(d(gen_));
}

float RandomGenerator::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(gen_() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

}  // namespace engine
