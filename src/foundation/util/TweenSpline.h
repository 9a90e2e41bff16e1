#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace client {

// A Catmull-Rom spline through an array of points whose first and last
// points are end pads: the curve passes through the others and the pads
// only shape its ends. t runs from 0 (the second point) to 1 (the
// second-to-last); above 1 the last segment is extrapolated, below 0 the
// curve stays at its start.
class TweenSpline {
public:
    explicit TweenSpline(std::vector<engine::Vector3> points) : points(std::move(points)) {}

    std::vector<engine::Vector3> points;

    // None for fewer than 4 points.
    static std::shared_ptr<TweenSpline> Create(std::vector<engine::Vector3> points);
    // PadEnds, then a spline on the result (none for fewer than 2 points).
    static std::shared_ptr<TweenSpline> CreatePadded(const std::vector<engine::Vector3>& points);
    // 2 p0 - p1, the points, 2 p(n-1) - p(n-2); none for fewer than 2 points.
    static std::optional<std::vector<engine::Vector3>> PadEnds(const std::vector<engine::Vector3>& points);

    engine::Vector3 Interp(float t) const { return Interp(points, t); }
    void SampleWithVelocity(float t, engine::Vector3& position, engine::Vector3& velocity) const {
        SampleWithVelocity(points, t, position, velocity);
    }

    // On fewer than 4 points these give the zero vector.
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& points, float t);
    static engine::Vector3 Velocity(const std::vector<engine::Vector3>& points, float t);
    static void SampleWithVelocity(const std::vector<engine::Vector3>& points, float t,
                                   engine::Vector3& position, engine::Vector3& velocity);
};

}  // namespace client
