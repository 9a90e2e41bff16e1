/*
 * Collects stateless scalar functions for clamping, interpolation, wrapping and rounding. Clamp01
 * bounds the blend factors, and Repeat is the base on which PingPong and the angle functions
 * build.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers in the engine's units (angles in degrees where named so).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, far below ordinary rounding error, so it is no use alone as a
    // comparison tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    template <class T>
    static constexpr T Clamp(T v, T lo, T hi) {
        // The lower bound is tested first, so it wins for a low v even if the bounds are reversed.
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works for a descending range: InverseLerp(10, 0, 2) is 0.8. An empty range gives 0
    // instead of dividing by zero.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    // Equal within a tolerance that scales with the magnitudes compared.
    static bool Approximately(float a, float b) {
        // The Epsilon term keeps the tolerance above zero, so that 0 equals 0 under the strict
        // comparison. For 1000 the tolerance is about 0.001.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target itself prevents overshoot and lands on it exactly.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // 1 for zero and positive values, as game code expects.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    template <class T>
    static constexpr T Min(T a, T b) {
        return a < b ? a : b;
    }
    template <class T>
    static constexpr T Max(T a, T b) {
        return a > b ? a : b;
    }
    static float Repeat(float t, float length) {
        // Floor makes negative input wrap upwards: Repeat(-1, 3) is 2. The clamp catches rounding
        // just outside the range.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Folds a period of twice the length: PingPong(4, 3) is 3 - |4 - 3| = 2.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    // The trigonometric functions take and return radians, unlike the angle helpers above.
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Tan(float v) { return std::tan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Halves round to the even neighbour.
    static float Round(float v) { return std::nearbyint(v); }
    // Floor comes before the cast, which truncates towards zero: -1.5 gives -2, not -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
};

}  // namespace engine
