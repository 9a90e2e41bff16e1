/*
 * Checks rotations, matrices, vectors, colours, rectangles, bounds and scalar helpers against
 * values that can be worked out by hand. Many cases pin down conventions that other code can
 * depend on: rotation order, view direction, open or closed edges and rounding.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace engine;

namespace {

TEST(MathTest, EulerOrderAndRotation) {
    // Yaw 90 turns forward to right; pitch 90 turns forward to down (y up, z into the screen).
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // z first, then x, then y.
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // A product applies its rightmost factor first, so z stands last.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                          Quaternion::AngleAxis(50, Vector3::forward);
    EXPECT_EQ(q, composed);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 40, 1e-3);
    EXPECT_NEAR(e.z, 50, 1e-3);
    Vector3 neg = Quaternion::Euler(-10, 0, 0).eulerAngles();
    // Angles are read back as positive values: -10 becomes 350.
    EXPECT_NEAR(neg.x, 350, 1e-3);
}

TEST(MathTest, LookRotationSlerpAndInverse) {
    Vector3 dir = Vector3(1, 1, 0).normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_EQ(q * Vector3::forward, dir);
    Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
    // Halfway through a turn of 90 degrees is 45.
    EXPECT_EQ(half, Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90, 1e-3);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3::right) * Vector3::up, Vector3::right);
}

TEST(MathTest, MatrixTrsInverseAndProjection) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0),
    // then (3, 2, 3).
    EXPECT_EQ(m.MultiplyPoint({0, 0, 1}), Vector3(3, 2, 3));
    EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), Vector3(4, 5, 6));
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::Zero());  // singular

    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    // View space looks along -z. The right and top edges map to 1 and the near plane, at z = -0.1,
    // to -1.
    EXPECT_EQ(o.MultiplyPoint({2, 1, -0.1f}), Vector3(1, 1, -1));
    Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    EXPECT_EQ(p.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
    EXPECT_EQ(p.MultiplyPoint({0, 0, -100}), Vector3(0, 0, 1));
    // At 90 degrees the view's half height equals the distance, so at the near distance of 1 the
    // point (1, 1) is a corner. MultiplyPoint has to divide by w, or the far point would not come
    // out at 1.
    EXPECT_EQ(p.MultiplyPoint({1, 1, -1}), Vector3(1, 1, -1));
}

TEST(MathTest, VectorsColorsRectsBoundsAndMathf) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5);
    // The factor 2 is clamped to 1.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90, 1e-4);
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));

    // 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 0, 255)), Color::red);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));

    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // A rectangle leaves out its right edge, and two that only share an edge do not overlap.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));

    // Centre and full size, so the box runs from -1 to 1; taking in (3, 0, 0) moves only the upper
    // x.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // Unlike Rect, bounds contain their upper corner.
    EXPECT_TRUE(b.Contains({3, 1, 1}));

    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The shorter way from 350 to 10 crosses zero: 20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Negative input wraps up into the range: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
}

}  // namespace
