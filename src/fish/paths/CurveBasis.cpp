/*
 * Evaluates cubic curves over a span of nodes from a matrix and four index offsets. Evaluate picks
 * four nodes through Node, which leaves the handling of the ends to CurveSpline::WrapIndex, and
 * Weigh blends them by the polynomial or one of its derivatives. HermiteCurveBasis swaps two of
 * the nodes for tangents before the same blend.
 */
#include "fish/paths/CurveBasis.h"

#include "fish/paths/CurveSpline.h"

namespace client {

using engine::Vector3;

Vector3 CurveBasis::Node(int segment, bool closed, std::span<const CurveNode> nodes, int k) const {
    const int count = static_cast<int>(nodes.size());
    // An open curve repeats its end node and a closed one wraps: with 4 nodes, segment 3 at offset
    // 1 reads node 3 or node 0. The span must not be empty, so callers test that first.
    return nodes[static_cast<size_t>(CurveSpline::WrapIndex(segment, count, closed, offsets_[k]))].position;
}

Vector3 CurveBasis::Weigh(const Vector3 (&q)[4], DerivativeOrder order, float u) const {
    const Matrix& m = matrix_;
    Vector3 out;
    for (int k = 0; k < 4; ++k) {
        float w;
        switch (order) {
            case DerivativeOrder::FirstOrder:
                // Row k holds a, b, c, d of a u^3 + b u^2 + c u + d, so this is 3a u^2 + 2b u + c.
                w = 3.0f * u * u * m[4 * k] + 2.0f * u * m[4 * k + 1] + m[4 * k + 2];
                break;
            case DerivativeOrder::SecondOrder:
                w = 6.0f * u * m[4 * k] + 2.0f * m[4 * k + 1];
                break;
            default:
                w = m[4 * k] * u * u * u + m[4 * k + 1] * u * u + m[4 * k + 2] * u + m[4 * k + 3];
                break;
        }
        out += q[k] * w;
    }
    return out;
}

Vector3 CurveBasis::Evaluate(int segment, bool closed, std::span<const CurveNode> nodes,
                             DerivativeOrder order, float u) const {
    if (nodes.empty()) return Vector3::zero;
    const Vector3 q[4] = {Node(segment, closed, nodes, 0), Node(segment, closed, nodes, 1),
                          Node(segment, closed, nodes, 2), Node(segment, closed, nodes, 3)};
    return Weigh(q, order, u);
}

float CurveBasis::TangentMagnitude(float u, int segment, bool closed,
                                   std::span<const CurveNode> nodes) const {
    if (nodes.empty()) return 0.0f;
    float u2 = u * u;
    // The weights add up to zero, so coinciding nodes give no length beyond rounding. They expect
    // the offsets in the order -1, 0, 1, 2.
    const float m[4] = {u - 0.5f * u2 - 0.5f, 1.5f * u2 - 2.0f * u, u - 1.5f * u2 + 0.5f, 0.5f * u2};
    Vector3 d;
    for (int k = 0; k < 4; ++k) d += Node(segment, closed, nodes, k) * m[k];
    return d.magnitude();
}

// At u = 0 the last column gives weights 1/6, 2/3, 1/6, 0, so the curve generally passes near its
// nodes, not through them.
BSplineCurveBasis::BSplineCurveBasis()
    : CurveBasis({-1.0f / 6.0f, 0.5f, -0.5f, 1.0f / 6.0f,  //
                  0.5f, -1.0f, 0.0f, 2.0f / 3.0f,          //
                  -0.5f, 0.5f, 0.5f, 1.0f / 6.0f,          //
                  1.0f / 6.0f, 0.0f, 0.0f, 0.0f},
                 {-1, 0, 1, 2}) {}

// Evaluate below relies on this offset order.
HermiteCurveBasis::HermiteCurveBasis()
    : CurveBasis({2.0f, -3.0f, 0.0f, 1.0f,  //
                  -2.0f, 3.0f, 0.0f, 0.0f,  //
                  1.0f, -2.0f, 1.0f, 0.0f,  //
                  1.0f, -1.0f, 0.0f, 0.0f},
                 {0, 1, -1, 2}) {}

Vector3 HermiteCurveBasis::Evaluate(int segment, bool closed, std::span<const CurveNode> nodes,
                                    DerivativeOrder order, float u) const {
    if (nodes.empty()) return Vector3::zero;
    const Vector3 n0 = Node(segment, closed, nodes, 0);  // offset 0
    const Vector3 n1 = Node(segment, closed, nodes, 1);  // offset +1
    const Vector3 nm = Node(segment, closed, nodes, 2);  // offset -1
    const Vector3 n2 = Node(segment, closed, nodes, 3);  // offset +2
    // In the first segment of an open curve nm equals n0, so that tangent is just n1 - n0.
    const Vector3 q[4] = {n0, n1, n1 - nm, n2 - n0};
    return Weigh(q, order, u);
}

}  // namespace client
