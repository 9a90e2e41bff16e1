/*
 * Provides the three-component float vector of the engine's left-handed space, with arithmetic,
 * projection, reflection and interpolation. Functions that divide by a length first test for a
 * tiny or zero one and return a defined result, while operator/ divides as asked. The converting
 * constructor from Vector2 is defined at the end, once both structs are complete.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2;

// Left-handed: x right, y up, z into the screen.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    constexpr Vector3(const Vector2& v);

    static const Vector3 zero, one, up, down, left, right, forward, back;

    // There is no range check: an index other than 0 or 1 gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // Lengths up to 1e-5 give the zero vector, so callers must not count on a unit result.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equal when closer than 1e-5, so values that went through arithmetic compare sensibly.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters: Cross(right, up) is forward, and swapping them gives
    // back.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // Ends exactly on the target when it is within reach; the zero test keeps a negative
        // maxDelta from dividing by a zero distance.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float m = v.magnitude();
        return m > maxLength ? v / m * maxLength : v;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float d = Dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) gives 2 * 6 / 4 = 3, so (3, 0, 0).
        return d < 1e-15f ? Vector3() : onNormal * (Dot(v, onNormal) / d);
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // A zero normal projects to zero, which leaves v unchanged.
        return v - Project(v, planeNormal);
    }
    // The normal must have unit length, as nothing here divides by it. With normal (0, 1, 0), the
    // direction (1, -1, 0) becomes (1, 1, 0).
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) {
        return dir - normal * (2.0f * Dot(normal, dir));
    }
    // Turns a towards b by the fraction t (clamped to 0..1) of the angle
    // between them, with a length going linearly from |a| to |b|. Vectors
    // pointing opposite ways turn about an axis across a; a zero vector
    // interpolates linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside 0..1 carries both the turn and the change of length on past the ends. Halfway
    // from (1, 0, 0) to (0, 0, 3) the angle is 45 degrees and the length 2, so the result is about
    // (1.41, 0, 1.41).
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        const float ma = a.magnitude(), mb = b.magnitude();
        if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
        const Vector3 ua = a / ma, ub = b / mb;
        const float dot = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
        const float theta = std::acos(dot);
        // For almost equal directions the straight line matches the arc, and the perpendicular
        // below would be too short to normalize.
        if (theta < 1e-5f) return LerpUnclamped(a, b, t);
        // Removing the part of ub along ua leaves the perpendicular part, so ua and across span
        // the plane of the turn.
        Vector3 across = ub - ua * dot;
        // Opposite vectors leave no perpendicular and do not fix a plane, so one is chosen. The
        // cross product with up vanishes when ua is vertical, and right then serves instead.
        if (across.sqrMagnitude() < 1e-10f) {
            across = Cross(ua, up);
            if (across.sqrMagnitude() < 1e-10f) across = Cross(ua, right);
        }
        across = across.normalized();
        const Vector3 dir = ua * std::cos(theta * t) + across * std::sin(theta * t);
        return dir * (ma + (mb - ma) * t);
    }
    // Unsigned angle in degrees.
    static float Angle(const Vector3& a, const Vector3& b) {
        // One root of the product gives |a| * |b|; a zero vector has no direction and yields angle
        // 0.
        float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (den < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(a, b) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

}  // namespace engine

#include "engine/math/Vector2.h"

namespace engine {
inline constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace engine
