/*
 * Draws from one process-wide generator, seeded from system entropy on first use and again by
 * InitState for a repeatable sequence, and shapes the draws into points in a circle or sphere.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/RandomGenerator.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
RandomGenerator& Gen() {
    static RandomGenerator g;
    return g;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Gen().Seed(seed);
}

int Random::Range(int lo, int hi) {
    return Gen().Range(lo, hi);
}

float Random::value() {
    return Gen().value();
}

float Random::Range(float lo, float hi) {
    return Gen().Range(lo, hi);
}

Vector2 Random::insideUnitCircle() {
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and that
    // circle holds a quarter of the area.
    float a = value() * 2 * Mathf::PI, r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f), a = value() * 2 * Mathf::PI, r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() {
    // The cube root does the same for volume: a draw of 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace engine
