/*
 * Checks curves through control points against values worked out by hand, together with the length
 * table that makes the parameter t follow arc length. A lookup turns t into a segment and a local
 * parameter u with the help of that table, then blends the control points around the segment.
 * Setting points normally builds the table first, and lookups rely on it. The basis classes
 * evaluate the same segments without a table; they agree with the curve for B-splines but scale
 * Hermite tangents differently. Expected log lines are matched by their wording, so changing a
 * message breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fish/paths/CurveBasis.h"
#include "fish/paths/CurveSpline.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares each axis on its own, so a failure shows which component is off, with the label naming
// the case.
void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Coordinates are multiples of 6 because uniform B-spline weights at a knot are 1/6, 4/6 and 1/6,
// which makes the expected points whole numbers. The open end, for example, is (P1 + 4 P2 + P2) /
// 6 = (11, 5, 0).
const std::vector<Vector3> kBend = {{0, 0, 0}, {6, 0, 0}, {12, 6, 0}};
const std::vector<Vector3> kSquare = {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}};

TEST(CurveSplineTest, PointTangentAndRotationByTypeEndAndClosedness) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool closed;
        CurveType type;
        float t;
        Vector3 point;
        Vector3 tangent;
    } cases[] = {
        // A B-spline starts at (5 P0 + P1) / 6, off its first point.
        {"bspline start", kBend, false, CurveType::BSpline, 0.0f, {1, 0, 0}, {3, 0, 0}},
        {"bspline below 0", kBend, false, CurveType::BSpline, -0.3f, {1, 0, 0}, {3, 0, 0}},
        // The direction weights are not the derivative's: (5, 4) here, not (3, 3).
        {"bspline end", kBend, false, CurveType::BSpline, 1.0f, {11, 5, 0}, {5, 4, 0}},
        {"bspline past 1", kBend, false, CurveType::BSpline, 1.7f, {11, 5, 0}, {5, 4, 0}},
        // A Hermite curve passes through its points; its tangent still
        // comes from the B-spline direction.
        {"hermite start", kBend, false, CurveType::Hermite, 0.0f, {0, 0, 0}, {3, 0, 0}},
        {"hermite end", kBend, false, CurveType::Hermite, 1.0f, {12, 6, 0}, {5, 4, 0}},
        // Closed: index -1 wraps to the last point.
        {"closed start", kSquare, true, CurveType::BSpline, 0.0f, {1, 1, 0}, {3, -3, 0}},
        {"closed hermite start", kSquare, true, CurveType::Hermite, 0.0f, {0, 0, 0}, {3, -3, 0}},
    };
    // A t outside 0 to 1 gives the same result as the nearer end, as the cases with -0.3 and 1.7
    // show. In the closed start case the point is (P3 + 4 P0 + P1) / 6 = (1, 1, 0) and the tangent
    // is (P1 - P3) / 2 = (3, -3, 0).
    for (const auto& c : cases) {
        // The last argument is the number of length samples per segment.
        CurveSpline curve(c.closed, c.type, c.points, 5);
        ExpectNear(curve.GetPoint(c.t), c.point, 1e-3f, c.what);
        ExpectNear(curve.GetTangent(c.t), c.tangent, 1e-3f, c.what);
        // The rotation turns forward onto the unit tangent and keeps up on the positive y side.
        // Passing true keeps the curve's place but turns up to the negative side.
        Quaternion r = curve.GetRotation(false, c.t);
        ExpectNear(r * Vector3::forward, c.tangent.normalized(), 1e-4f, c.what);
        EXPECT_GT((r * Vector3::up).y, 0.0f) << c.what;
        EXPECT_LT((curve.GetRotation(true, c.t) * Vector3::up).y, 0.0f) << c.what << " flipped";
        Vector3 p;
        Quaternion q;
        // The combined call has to give the same rotation as the separate one, bit for bit, so
        // callers can switch between them.
        curve.GetPointAndRotation(c.t, false, p, q);
        ExpectNear(p, c.point, 1e-3f, c.what);
        EXPECT_EQ(q, r) << c.what;
    }
}

TEST(CurveSplineTest, EndsAreNotSearchedAndSegmentsFollowTheTable) {
    CurveSpline open(false, CurveType::BSpline, kBend, 5);
    // Both outputs start at -1, which no lookup yields, so one left unwritten would show.
    int s = -1;
    float u = -1;
    open.FindSegment(0.0f, s, u);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(u, 0.0f);
    // The end belongs to the last segment with u = 1, not to a segment past it with u = 0: three
    // open points make segments 0 and 1 only.
    open.FindSegment(1.0f, s, u);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(u, 1.0f);

    CurveSpline two(false, CurveType::BSpline, {{0, 0, 0}, {10, 0, 0}}, 5);
    EXPECT_EQ(two.SegmentCount(), 1);
    two.FindSegment(0.5f, s, u);
    EXPECT_EQ(s, 0);

    CurveSpline closed(true, CurveType::BSpline, kSquare, 5);
    // A closed curve has as many segments as points, where an open one has one fewer. Its control
    // point count is one above its four points.
    EXPECT_EQ(closed.SegmentCount(), 4);
    EXPECT_EQ(closed.ControlPointCount(), 5);
    closed.FindSegment(0.99f, s, u);
    EXPECT_EQ(s, 3);  // the closing segment, from the last point back to the first
    closed.FindSegment(1.0f, s, u);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(u, 1.0f);
}

// pointParams holds the t at which each point's segment begins. On an open curve the last point is
// the end, t = 1. On a closed one the closing segment still follows it, so four equal sides give
// 0, 0.25, 0.5 and 0.75.
TEST(CurveSplineTest, PointParamsEndAtOneOnlyWhenOpen) {
    CurveSpline open(false, CurveType::BSpline, kSquare, 5);
    const auto& po = open.lengthTable().pointParams;
    ASSERT_EQ(po.size(), 4u);
    EXPECT_EQ(po.front(), 0.0f);
    EXPECT_EQ(po.back(), 1.0f);
    CurveSpline closed(true, CurveType::BSpline, kSquare, 5);
    const auto& pc = closed.lengthTable().pointParams;
    ASSERT_EQ(pc.size(), 4u);
    EXPECT_NEAR(pc[1], 0.25f, 1e-4f);  // the square's sides are equal
    EXPECT_NEAR(pc.back(), 0.75f, 1e-4f);
    EXPECT_LT(pc.back(), 1.0f);
    const auto& cum = closed.lengthTable().cumulative;
    // Four segments of five samples each, plus the leading entry for the start, make 21.
    ASSERT_EQ(cum.size(), 4u * 5u + 1u);
    EXPECT_NEAR(cum.back(), 1.0f, 1e-5f);
}

// The arguments are index, point count, closedness and offset, and the offset is added before
// wrapping or clamping.
TEST(CurveSplineTest, WrapIndexWrapsClosedAndClampsOpen) {
    EXPECT_EQ(CurveSpline::WrapIndex(0, 4, true, -1), 3);
    EXPECT_EQ(CurveSpline::WrapIndex(3, 4, true, 1), 0);
    EXPECT_EQ(CurveSpline::WrapIndex(2, 4, true, 2), 0);
    // In C++ -9 % 4 is -1, so the remainder has to be brought back into range to give 3; adding
    // the count once to -9 would leave -5.
    EXPECT_EQ(CurveSpline::WrapIndex(-9, 4, true, 0), 3);
    EXPECT_EQ(CurveSpline::WrapIndex(0, 4, false, -1), 0);
    EXPECT_EQ(CurveSpline::WrapIndex(3, 4, false, 1), 3);
    EXPECT_EQ(CurveSpline::WrapIndex(1, 4, false, 1), 2);
}

TEST(CurveSplineTest, RefusedPointsAndAMissingTableAreLoggedWithTheirTexts) {
    testsupport::LogCapture log;
    CurveSpline curve(false, CurveType::BSpline, kBend, 5);
    // A refused call leaves the curve as it was: the old three points and the table built for them
    // both stay.
    curve.SetPoints({{1, 2, 3}});
    EXPECT_EQ(log.Count("Curves:SetPoints: points.Length < 2"), 1u);
    EXPECT_EQ(curve.points(), kBend);
    EXPECT_EQ(curve.lengthTable().pointParams.size(), 3u);

    // A curve that never got points answers with zero vectors and the identity rotation, so
    // lookups need no check beforehand.
    CurveSpline none(5);
    EXPECT_EQ(none.GetPoint(0.5f), Vector3::zero);
    EXPECT_EQ(none.GetTangent(0.5f), Vector3::zero);
    EXPECT_EQ(none.GetRotation(false, 0.5f), Quaternion::identity);

    // Handed an empty table, the first lookup that must search builds it.
    CurveLengthTable empty;
    CurveSpline late(5);
    // A table passed in is taken as given, even when empty, and is not built at this point; the
    // size check below confirms that.
    late.SetPoints(kBend, &empty);
    EXPECT_EQ(late.lengthTable().sampleLengths.size(), 0u);
    const Vector3 mid = late.GetPoint(0.5f);
    EXPECT_EQ(log.Count("Curve.RecalculateParam  Should not call curveLength.CalculateLength(this)!"), 1u);
    // The late table gives exactly the point of a curve built the usual way, so the delay costs a
    // log line but no accuracy.
    EXPECT_EQ(mid, CurveSpline(false, CurveType::BSpline, kBend, 5).GetPoint(0.5f));
    // The table built by the first lookup is kept; otherwise this second one would log again.
    late.GetPoint(0.7f);
    EXPECT_EQ(log.Count("Curve.RecalculateParam"), 1u);
}

// Steps of a tenth of the parameter: finer steps see the piecewise-linear
// parameter inside each of the five samples of a segment.
TEST(CurveSplineTest, EqualParameterStepsCoverEqualArcLengths) {
    // Points spaced unevenly, so that the segments' own parameter would not do.
    const std::vector<Vector3> uneven = {{0, 0, 0},   {10, 2, 0}, {30, 0, 0},
                                         {45, -5, 2}, {70, 0, 0}, {80, 3, 0}};
    std::vector<Vector3> loop;
    // Odd points lie at 60 and even ones at 75 along x. With seven points, 6 and 0 are neighbours
    // and both even, so the spacing is also irregular where the loop closes.
    for (int k = 0; k < 7; ++k) {
        float a = 6.2831853f * static_cast<float>(k) / 7.0f;
        loop.push_back({std::cos(a) * (k % 2 ? 60.0f : 75.0f), std::sin(a) * 40.0f, 0});
    }
    for (const auto& [points, closed] : {std::pair{uneven, false}, std::pair{loop, true}}) {
        CurveSpline curve(closed, CurveType::BSpline, points, 5);
        const int steps = 10, sub = 100;
        std::vector<float> lengths;
        for (int k = 0; k < steps; ++k) {
            float len = 0;
            Vector3 prev = curve.GetPoint(static_cast<float>(k) / steps);
            for (int i = 1; i <= sub; ++i) {
                // Each step of t is measured as 100 short chords. At i = 100 the parameter is (k +
                // 1) / 10, the start of the next step, so the steps join without gaps.
                Vector3 p = curve.GetPoint((static_cast<float>(k) + static_cast<float>(i) / sub) / steps);
                len += Vector3::Distance(prev, p);
                prev = p;
            }
            lengths.push_back(len);
        }
        for (int k = 0; k < steps; ++k)
            EXPECT_NEAR(lengths[k], curve.totalLength() / steps, curve.totalLength() / steps * 0.01f)
                << (closed ? "closed" : "open") << " step " << k;
    }
}

TEST(CurveSplineTest, CoincidentPointsGiveDefinedTablesAndOneLine) {
    testsupport::LogCapture log;
    const Vector3 p(-300, 5, 300);
    for (bool closed : {false, true}) {
        // With all points equal each sample length is 0, and turning lengths into shares of the
        // total would divide zero by zero. The tables must stay finite all the same.
        CurveSpline curve(closed, CurveType::BSpline, {p, p, p}, 5);
        EXPECT_EQ(curve.totalLength(), 0.0f);
        for (float t : {0.0f, 0.1f, 0.5f, 0.93f, 1.0f}) {
            // At a coordinate of 300 the surplus of 0.00001 in the weights shifts the point by
            // about 0.003, which the tolerance of 0.01 allows.
            Vector3 q = curve.GetPoint(t);
            // Within the five-digit weights, which sum to 1.00001.
            ExpectNear(q, p, 0.01f, "t " + std::to_string(t));
        }
        for (float v : curve.lengthTable().pointParams) EXPECT_TRUE(std::isfinite(v));
        // There is no direction to look along when the tangent is zero, so the rotation falls back
        // to identity.
        EXPECT_EQ(curve.GetRotation(false, 0.5f), Quaternion::identity);
    }
    // One line for the open curve and one for the closed: the five lookups on each add none.
    EXPECT_EQ(log.Count("Curves:BuildLengthTable"), 2u);
}

// The control values of a segment are cached per kind: a Hermite lookup
// right after the tables were built (on B-spline values of the same
// segment) must not reuse those.
TEST(CurveSplineTest, HermiteAndBSplineValuesOfOneSegmentNeverServeEachOther) {
    CurveSpline curve(false, CurveType::Hermite, kBend, 5);
    EXPECT_EQ(curve.GetPoint(1.0f), kBend.back());
    // These parameters all fall in the last segment, the one the table build finished with, so a
    // cache keyed by segment alone would return the wrong kind of values.
    for (float t : {0.8f, 0.9f, 0.95f}) {
        Vector3 first = curve.GetPoint(t);
        curve.GetTangent(t);  // B-spline values of the same segment
        EXPECT_EQ(curve.GetPoint(t), first) << t;
    }
    // EvaluateSegment takes the segment and u directly, without the length table; u = 0 of segment
    // 1 is exactly the second point.
    EXPECT_EQ(curve.EvaluateSegment(1, 0.0f), kBend[1]);
}

TEST(CurveBasisTest, BSplineBasisMatchesTheCurveAndHermiteTangentsAreNotHalved) {
    std::vector<CurveNode> nodes;
    for (const Vector3& p : kSquare) nodes.push_back({p, 0, 0});
    BSplineCurveBasis bspline;
    for (bool closed : {false, true}) {
        CurveSpline curve(closed, CurveType::BSpline, kSquare, 5);
        for (int s = 0; s < curve.SegmentCount(); ++s)
            for (float u : {0.0f, 0.3f, 0.5f, 1.0f}) {
                ExpectNear(bspline.Evaluate(s, closed, nodes, DerivativeOrder::HighOrder, u),
                           curve.EvaluateSegment(s, u), 1e-3f, "segment " + std::to_string(s));
                // TangentMagnitude takes u before the segment, the reverse of Evaluate. Its result
                // has to be the length of the first-order value.
                EXPECT_NEAR(bspline.Evaluate(s, closed, nodes, DerivativeOrder::FirstOrder, u).magnitude(),
                            bspline.TangentMagnitude(u, s, closed, nodes), 1e-4f);
            }
    }
    // The second derivative of a uniform B-spline at a knot: P[-1] - 2 P[0] + P[1].
    ExpectNear(bspline.Evaluate(1, false, nodes, DerivativeOrder::SecondOrder, 0.0f),
               kSquare[0] - kSquare[1] * 2.0f + kSquare[2], 1e-4f, "second order");

    // For segment 1 the basis uses the full difference P2 - P0 = (6, 6, 0) as start tangent, where
    // the curve uses half of it, (3, 3, 0). End points are unaffected, since the tangent weights
    // are zero there.
    HermiteCurveBasis hermite;
    CurveSpline spline(false, CurveType::Hermite, kSquare, 5);
    ExpectNear(hermite.Evaluate(1, false, nodes, DerivativeOrder::HighOrder, 0.0f), kSquare[1], 1e-5f,
               "start");
    ExpectNear(hermite.Evaluate(1, false, nodes, DerivativeOrder::HighOrder, 1.0f), kSquare[2], 1e-5f, "end");
    ExpectNear(hermite.Evaluate(1, false, nodes, DerivativeOrder::FirstOrder, 0.0f), kSquare[2] - kSquare[0],
               1e-5f, "tangent");
    // The curve halves the same tangents: at mid-segment they differ by an eighth of the half-tangents.
    Vector3 half2 = (kSquare[2] - kSquare[0]) * 0.5f, half3 = (kSquare[3] - kSquare[1]) * 0.5f;
    // The Hermite tangent weights at u = 0.5 are 1/8 and -1/8. With half-tangents (3, 3, 0) and
    // (-3, 3, 0), the basis lies (0.75, 0, 0) away from the curve.
    ExpectNear(hermite.Evaluate(1, false, nodes, DerivativeOrder::HighOrder, 0.5f),
               spline.EvaluateSegment(1, 0.5f) + half2 * 0.125f - half3 * 0.125f, 1e-4f, "mid");
    // Offsets are relative to the segment's first point, and their order matters: the B-spline
    // takes its points in sequence, while Hermite takes the two end points first and then the
    // outer neighbours.
    EXPECT_EQ(BSplineCurveBasis().offsets(), (CurveBasis::Offsets{-1, 0, 1, 2}));
    EXPECT_EQ(HermiteCurveBasis().offsets(), (CurveBasis::Offsets{0, 1, -1, 2}));
}

}  // namespace
}  // namespace client
