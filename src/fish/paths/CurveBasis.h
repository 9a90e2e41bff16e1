#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/Vector3.h"

namespace client {

// One node of a basis-driven curve; only `position` is read by CurveBasis.
struct CurveNode {
    engine::Vector3 position;
    float param = 0;
    float length = 0;
};

enum class DerivativeOrder : std::int32_t { HighOrder = 0, FirstOrder = 1, SecondOrder = 2 };

// A cubic evaluator driven by a 4 x 4 matrix (one row per control value,
// columns for u^3, u^2, u, 1) and the index offsets of its four control
// nodes. No fish path uses it; it sits beside CurveSpline for curves that
// want another basis.
class CurveBasis {
public:
    using Matrix = std::array<float, 16>;
    using Offsets = std::array<std::int32_t, 4>;

    CurveBasis() = default;
    CurveBasis(const Matrix& matrix, const Offsets& offsets) : matrix_(matrix), offsets_(offsets) {}
    virtual ~CurveBasis() = default;

    const Matrix& matrix() const { return matrix_; }
    void SetMatrix(const Matrix& m) { matrix_ = m; }
    const Offsets& offsets() const { return offsets_; }
    void SetOffsets(const Offsets& o) { offsets_ = o; }

    // The position (or, by order, the first or second derivative) at local u
    // of one segment. Nothing but the zero vector for no nodes.
    virtual engine::Vector3 Evaluate(int segment, bool closed, std::span<const CurveNode> nodes,
                                     DerivativeOrder order, float u) const;
    // The length of the uniform cubic B-spline derivative over the four nodes
    // at the offsets, whatever the matrix.
    float TangentMagnitude(float u, int segment, bool closed, std::span<const CurveNode> nodes) const;

protected:
    engine::Vector3 Node(int segment, bool closed, std::span<const CurveNode> nodes, int k) const;
    engine::Vector3 Weigh(const engine::Vector3 (&q)[4], DerivativeOrder order, float u) const;

private:
    Matrix matrix_{};
    Offsets offsets_{};
};

class BSplineCurveBasis : public CurveBasis {
public:
    BSplineCurveBasis();
};

// Replaces the third and fourth values by tangents (the differences of the
// neighbours, not halved) before weighting.
class HermiteCurveBasis : public CurveBasis {
public:
    HermiteCurveBasis();
    engine::Vector3 Evaluate(int segment, bool closed, std::span<const CurveNode> nodes,
                             DerivativeOrder order, float u) const override;
};

}  // namespace client
