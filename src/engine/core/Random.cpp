#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
std::mt19937& Gen() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Gen().seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(d(Gen()));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(Gen()() >> 8) / 16777215.0f;
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

Vector2 Random::insideUnitCircle() {
    float a = value() * 2 * Mathf::PI, r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f), a = value() * 2 * Mathf::PI, r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace engine
