/*
 * Evaluates a cubic curve and its derivative over an array of points. Each query goes through
 * Segment, which turns the global t into a group of four neighbouring points and a local u;
 * Position and Derivative then weight those four points. Create and CreatePadded return a spline
 * only when there are enough points for one segment, and PadEnds supplies the two outer points
 * when the caller has just those to pass through.
 */
#include "foundation/util/TweenSpline.h"

#include <algorithm>
#include <cmath>

namespace client {

using engine::Vector3;

namespace {
// The segment for t and the parameter within it. t is held at 0 from below:
// a negative t (an EaseOut step far past the end) would otherwise pick a
// segment before the first point.
bool Segment(const std::vector<Vector3>& p, float t, int& i, float& u) {
    int n = static_cast<int>(p.size());
    if (n < 4) return false;
    // Six points make three segments: t = 0.5 gives x = 1.5, so i = 1 and u = 0.5.
    float x = (n - 3) * std::max(t, 0.0f);
    // The cap keeps p[i + 3] inside the array. With six points t = 1 gives x = 3, held at i = 2
    // with u = 1, the end of the last segment.
    i = std::min(static_cast<int>(std::floor(x)), n - 4);
    u = x - static_cast<float>(i);
    return true;
}

// After halving, the weights are 0, 1, 0, 0 at u = 0 and 0, 0, 1, 0 at u = 1, so neighbouring
// segments meet exactly at the shared point.
Vector3 Position(const std::vector<Vector3>& p, int i, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p[i] * (-u3 + 2 * u2 - u) + p[i + 1] * (3 * u3 - 5 * u2 + 2) + p[i + 2] * (-3 * u3 + 4 * u2 + u) +
            p[i + 3] * (u3 - u2)) *
           0.5f;
}

// The slope is per unit of u, not of t; per unit of t it would be n - 3 times as long, in the same
// direction.
Vector3 Derivative(const std::vector<Vector3>& p, int i, float u) {
    float u2 = u * u;
    return p[i] * (-1.5f * u2 + 2 * u - 0.5f) + p[i + 1] * (4.5f * u2 - 5 * u) +
           p[i + 2] * (-4.5f * u2 + 4 * u + 0.5f) + p[i + 3] * (1.5f * u2 - u);
}
}  // namespace

std::shared_ptr<TweenSpline> TweenSpline::Create(std::vector<Vector3> points) {
    if (points.size() < 4) return nullptr;
    return std::make_shared<TweenSpline>(std::move(points));
}

std::shared_ptr<TweenSpline> TweenSpline::CreatePadded(const std::vector<Vector3>& points) {
    auto padded = PadEnds(points);
    if (!padded) return nullptr;
    return std::make_shared<TweenSpline>(std::move(*padded));
}

std::optional<std::vector<Vector3>> TweenSpline::PadEnds(const std::vector<Vector3>& points) {
    size_t n = points.size();
    if (n < 2) return std::nullopt;
    std::vector<Vector3> out;
    out.reserve(n + 2);
    // Mirrors the second point through the first. Two points at x = 0 and x = 10 get pads at -10
    // and 20, just the four a segment needs.
    out.push_back(points[0] * 2.0f - points[1]);
    out.insert(out.end(), points.begin(), points.end());
    out.push_back(points[n - 1] * 2.0f - points[n - 2]);
    return out;
}

Vector3 TweenSpline::Interp(const std::vector<Vector3>& points, float t) {
    int i;
    float u;
    return Segment(points, t, i, u) ? Position(points, i, u) : Vector3::zero;
}

Vector3 TweenSpline::Velocity(const std::vector<Vector3>& points, float t) {
    int i;
    float u;
    return Segment(points, t, i, u) ? Derivative(points, i, u) : Vector3::zero;
}

void TweenSpline::SampleWithVelocity(const std::vector<Vector3>& points, float t, Vector3& position,
                                     Vector3& velocity) {
    int i;
    float u;
    if (!Segment(points, t, i, u)) {
        position = velocity = Vector3::zero;
        return;
    }
    position = Position(points, i, u);
    velocity = Derivative(points, i, u);
}

}  // namespace client
