#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CurveLengthTable.h"

namespace client {

enum class CurveType : std::int32_t { Hermite = 0, Bezier = 1, BSpline = 2, Linear = 3, CustomMatrix = 4 };

// A smooth piecewise-cubic curve through (B-spline: near) an ordered array
// of points, addressed by a normalised arc-length parameter: 0 at the start,
// 1 at the end, equal steps covering equal distances. Lookups are a binary
// search over tables built by SetPoints; the control values of the last
// segment evaluated are kept, so successive evaluations in one segment do
// not fetch them again. Not thread-safe: evaluating updates that cache.
class CurveSpline {
public:
    static constexpr std::int32_t kNoSegment = INT32_MIN;

    explicit CurveSpline(int samplesPerSegment);
    CurveSpline(bool closed, CurveType type, std::vector<engine::Vector3> points, int samplesPerSegment);

    bool closed() const { return closed_; }
    // Neither setter rebuilds the tables: set both before SetPoints.
    void SetClosed(bool closed) { closed_ = closed; }
    CurveType type() const { return type_; }
    void SetType(CurveType type) { type_ = type; }
    int samplesPerSegment() const { return samplesPerSegment_; }

    // Fewer than two points are refused (logged) and change nothing.
    // Otherwise the points are taken and the tables built, or replaced by a
    // copy of `table` when the caller already holds a matching one.
    void SetPoints(std::vector<engine::Vector3> points, const CurveLengthTable* table = nullptr);
    const std::vector<engine::Vector3>& points() const { return points_; }
    const CurveLengthTable& lengthTable() const { return lengthTable_; }
    float totalLength() const { return lengthTable_.totalLength; }

    int ControlPointCount() const;
    int SegmentCount() const;

    engine::Vector3 GetPoint(float t);
    engine::Vector3 GetTangent(float t);
    engine::Quaternion GetRotation(bool flip, float t);
    void GetPointAndRotation(float t, bool flip, engine::Vector3& position, engine::Quaternion& rotation);
    // The position at local u in [0, 1] of one segment.
    engine::Vector3 EvaluateSegment(int segment, float u);
    void FindSegment(float t, int& segment, float& u);
    // Arc length of [u0, u1] inside one segment (Simpson's rule).
    float SegmentLength(int segment, float u0, float u1);

    static int WrapIndex(int index, int count, bool closed, int offset);

private:
    // The two sets of control values a segment has.
    enum class ControlSet : std::uint8_t { BSpline, Hermite };
    void Fetch(int segment, ControlSet set);
    float SegmentTangentMagnitude(int segment, float u);
    engine::Vector3 SegmentDirection(int segment, float u);

    std::vector<engine::Vector3> points_;
    bool closed_ = false;
    std::int32_t cachedSegment_ = kNoSegment;
    ControlSet cachedSet_ = ControlSet::BSpline;
    engine::Vector3 cache0_, cache1_, cache2_, cache3_;
    CurveType type_ = CurveType::BSpline;
    int samplesPerSegment_;
    CurveLengthTable lengthTable_;
};

}  // namespace client
