/*
 * Holds a curve's points and finds position, direction and rotation for a parameter from 0 to 1.
 * SetPoints stores the points and has CurveLengthTable measure them; FindSegment uses that table
 * to turn the parameter into a segment and a local u, which the segment functions evaluate. These
 * share a cache of four control values, so even a lookup changes the object, and two threads must
 * not evaluate one curve at once. Lengths and directions use the B-spline control set whatever the
 * curve's type.
 */
#include "fish/paths/CurveSpline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/log/GameLogger.h"

namespace client {

using engine::Quaternion;
using engine::Vector3;

CurveSpline::CurveSpline(int samplesPerSegment) : samplesPerSegment_(samplesPerSegment) {}

CurveSpline::CurveSpline(bool closed, CurveType type, std::vector<Vector3> points, int samplesPerSegment)
    : closed_(closed), type_(type), samplesPerSegment_(samplesPerSegment) {
    SetPoints(std::move(points));
}

int CurveSpline::ControlPointCount() const {
    return static_cast<int>(points_.size()) + (closed_ ? 1 : 0);
}

int CurveSpline::SegmentCount() const {
    // 4 points make 3 segments when open and 4 when closed, the last one leading back to the first
    // point.
    int n = static_cast<int>(points_.size()) + (closed_ ? 1 : 0) - 1;
    return n > 0 ? n : 0;
}

int CurveSpline::WrapIndex(int index, int count, bool closed, int offset) {
    int j = index + offset;
    if (count <= 0) return 0;
    if (!closed) return j < 0 ? 0 : (j > count - 1 ? count - 1 : j);
    // The remainder keeps the sign in C++, hence the added count: index 0, offset -1, count 4
    // gives -1, then 3. The open case above would clamp it to 0.
    return ((j % count) + count) % count;
}

void CurveSpline::SetPoints(std::vector<Vector3> points, const CurveLengthTable* table) {
    // A rejected call leaves the former points, cache and table in place.
    if (points.size() < 2) {
        GameLogger::LogError("Curves:SetPoints: points.Length < 2");
        return;
    }
    points_ = std::move(points);
    // Must come before the table is built: measuring goes through Fetch, which could otherwise
    // serve control values of the old points.
    cachedSegment_ = kNoSegment;
    // A table passed in is copied as it stands, so it has to belong to the same points, closed
    // flag and samples per segment.
    if (table)
        lengthTable_ = *table;
    else
        lengthTable_.BuildLengthTable(*this);
}

// The cache is keyed by the segment and by which set it holds: the Hermite
// set (two points, two tangents) must never serve a B-spline evaluation, nor
// the other way round.
void CurveSpline::Fetch(int s, ControlSet set) {
    if (cachedSegment_ == s && cachedSet_ == set) return;
    const int n = static_cast<int>(points_.size());
    const Vector3& pm = points_[WrapIndex(s, n, closed_, -1)];
    const Vector3& p0 = points_[WrapIndex(s, n, closed_, 0)];
    const Vector3& p1 = points_[WrapIndex(s, n, closed_, 1)];
    const Vector3& p2 = points_[WrapIndex(s, n, closed_, 2)];
    if (set == ControlSet::BSpline) {
        cache0_ = pm;
        cache1_ = p0;
        cache2_ = p1;
        cache3_ = p2;
    } else {
        cache0_ = p0;
        cache1_ = p1;
        // A tangent is half the step between a point's two neighbours: for points at 0, 1, 3, 4 on
        // a line, segment 1 gets (3 - 0) / 2 = 1.5 and (4 - 1) / 2 = 1.5.
        cache2_ = (p1 - pm) * 0.5f;
        cache3_ = (p2 - p0) * 0.5f;
    }
    cachedSegment_ = s;
    cachedSet_ = set;
}

Vector3 CurveSpline::EvaluateSegment(int s, float u) {
    if (points_.empty()) return Vector3::zero;
    float w0, w1, w2, w3;
    switch (type_) {
        case CurveType::BSpline: {
            Fetch(s, ControlSet::BSpline);
            // Five-digit constants, not exact thirds: stored paths were
            // authored against exactly these positions.
            float h = 0.5f * u, q = h * u, r = q * u;
            // h, q and r are half of u, u^2 and u^3. At u = 0 the weights are 0.16667, 0.66667,
            // 0.16667 and 0; for every u they add up to 1.00001, apart from rounding.
            w3 = r * 0.33333f;
            w0 = (q - w3) - h + 0.16667f;
            w1 = r - 2.0f * q + 0.66667f;
            w2 = h + (q - r) + 0.16667f;
            break;
        }
        case CurveType::Hermite: {
            Fetch(s, ControlSet::Hermite);
            float u2 = u * u, u3 = u2 * u;
            // w0 and w1 weigh the two points, w2 and w3 their tangents. u = 0 gives 1, 0, 0, 0 and
            // u = 1 gives 0, 1, 0, 0, so the curve passes through its points.
            w0 = 2.0f * u3 - 3.0f * u2 + 1.0f;
            w1 = 3.0f * u2 - 2.0f * u3;
            w2 = u3 - 2.0f * u2 + u;
            w3 = u3 - u2;
            break;
        }
        default:
            // Path records cast the type from a stored integer, so a value outside the enum can
            // arrive here and yields the origin.
            return Vector3::zero;
    }
    return cache0_ * w0 + cache1_ * w1 + cache2_ * w2 + cache3_ * w3;
}

float CurveSpline::SegmentTangentMagnitude(int s, float u) {
    // The weights are the derivative of the uniform cubic B-spline, so the result is distance per
    // unit of u. Fetch indexes the points, which callers must have checked to be non-empty.
    Fetch(s, ControlSet::BSpline);
    float u2 = u * u;
    float m0 = u - 0.5f * u2 - 0.5f;
    float m1 = 1.5f * u2 - 2.0f * u;
    float m2 = u - 1.5f * u2 + 0.5f;
    float m3 = 0.5f * u2;
    return (cache0_ * m0 + cache1_ * m1 + cache2_ * m2 + cache3_ * m3).magnitude();
}

float CurveSpline::SegmentLength(int s, float u0, float u1) {
    if (points_.empty()) return 0.0f;
    float f0 = SegmentTangentMagnitude(s, u0);
    float fm = SegmentTangentMagnitude(s, (u0 + u1) * 0.5f);
    float f1 = SegmentTangentMagnitude(s, u1);
    // Simpson's rule over the start, middle and end speeds: a constant speed of 2 from u = 0 to
    // 0.2 gives 0.2 / 6 x 12 = 0.4.
    return (u1 - u0) / 6.0f * (f0 + 4.0f * fm + f1);
}

Vector3 CurveSpline::SegmentDirection(int s, float u) {
    Fetch(s, ControlSet::BSpline);
    float u2 = u * u;
    // The weights add up to zero, so coinciding points give a zero vector but for rounding. The
    // result is not normalised; at u = 0 it is half the step from the previous point to the next.
    float d0 = 0.5f * u - 0.16667f * u2 - 0.5f;
    float d1 = 0.5f * u2 - u;
    float d2 = 0.5f * u - 0.5f * u2 + 0.5f;
    float d3 = 0.16667f * u2;
    return cache0_ * d0 + cache1_ * d1 + cache2_ * d2 + cache3_ * d3;
}

void CurveSpline::FindSegment(float t, int& segment, float& u) {
    if (t <= 0.0f) {
        segment = 0;
        u = 0.0f;
        return;
    }
    if (t >= 1.0f) {
        // An empty curve would give segment -1 here, which is why callers return early when there
        // are no points.
        segment = SegmentCount() - 1;
        u = 1.0f;
        return;
    }
    // SetPoints builds the table itself, so it is empty here only if an empty one was passed in.
    if (lengthTable_.sampleLengths.empty()) {
        GameLogger::LogError("Curve.RecalculateParam  Should not call curveLength.CalculateLength(this)!");
        lengthTable_.BuildLengthTable(*this);
    }
    const auto& cum = lengthTable_.cumulative;
    const auto& len = lengthTable_.sampleLengths;
    const int n = samplesPerSegment_;
    const int lastSegment = static_cast<int>(points_.size()) + (closed_ ? 1 : 0) - 1;
    // cumulative has one entry more than there are intervals, so the last interval is at size - 2.
    int lo = 0, hi = static_cast<int>(cum.size()) - 2;
    while (hi >= lo) {
        int mid = lo + ((hi - lo) >> 1);
        // Interval mid covers cum[mid] up to but not including cum[mid + 1]. An interval without
        // length can therefore never match, which keeps the division by len[mid] off zero.
        if (t >= cum[mid + 1]) {
            lo = mid + 1;
        } else if (t < cum[mid]) {
            hi = mid - 1;
        } else {
            int seg = mid / n;
            if (seg >= lastSegment) break;
            segment = seg;
            // With n = 5, mid = 7, cum[7] = 0.35, len[7] = 0.05 and t = 0.36, the segment is 1 and
            // u = 0.2 x (2 + 0.2) = 0.44.
            u = (1.0f / static_cast<float>(n)) * (static_cast<float>(mid % n) + (t - cum[mid]) / len[mid]);
            return;
        }
    }
    // Reached when rounding leaves the last cumulative value slightly below 1 and t lies above it;
    // the end of the curve is the answer.
    segment = SegmentCount() - 1;
    u = 1.0f;
}

Vector3 CurveSpline::GetPoint(float t) {
    if (points_.empty()) return Vector3::zero;
    int s;
    float u;
    FindSegment(t, s, u);
    return EvaluateSegment(s, u);
}

Vector3 CurveSpline::GetTangent(float t) {
    if (points_.empty()) return Vector3::zero;
    int s;
    float u;
    FindSegment(t, s, u);
    return SegmentDirection(s, u);
}

Quaternion CurveSpline::GetRotation(bool flip, float t) {
    if (points_.empty()) return Quaternion::identity;
    Vector3 dir = GetTangent(t);
    const Vector3 normal = Vector3::up;
    // Without a direction there is nothing to look along, so the fish gets no turn.
    if (dir.sqrMagnitude() == 0.0f) return Quaternion::identity;
    return Quaternion::LookRotation(dir, flip ? -normal : normal);
}

void CurveSpline::GetPointAndRotation(float t, bool flip, Vector3& position, Quaternion& rotation) {
    if (points_.empty()) {
        position = Vector3::zero;
        rotation = Quaternion::identity;
        return;
    }
    // On a Hermite curve the position and the direction need different control sets, so each call
    // refills the cache twice.
    position = GetPoint(t);
    rotation = GetRotation(flip, t);
}

// ---- the length tables

void CurveLengthTable::BuildLengthTable(CurveSpline& curve) {
    const int n = curve.samplesPerSegment();
    const int segments = curve.SegmentCount();
    // An open curve of 4 points with 5 samples per segment has 15 intervals and 16 cumulative
    // entries. Without segments the count is 0 and cumulative is the single entry 0.
    const size_t count = n > 0 && segments > 0 ? static_cast<size_t>(segments) * static_cast<size_t>(n) : 0;
    sampleLengths.assign(count, 0.0f);
    cumulative.assign(count + 1, 0.0f);
    totalLength = 0.0f;
    const float step = n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    for (int s = 0; s < segments && n > 0; ++s)
        for (int k = 0; k < n; ++k) {
            float len =
                curve.SegmentLength(s, step * static_cast<float>(k), step * static_cast<float>(k + 1));
            sampleLengths[static_cast<size_t>(s * n + k)] = len;
            totalLength += len;
        }
    // Coincident points measure a few rounding errors at most: they have no length.
    const auto& pts = curve.points();
    if (std::all_of(pts.begin(), pts.end(), [&](const engine::Vector3& p) {
            return p.x == pts.front().x && p.y == pts.front().y && p.z == pts.front().z;
        }))
        totalLength = 0.0f;
    // Written as a negated test so that a NaN length, which fails every comparison, also takes
    // this branch.
    if (count > 0 && !(totalLength > 0.0f && std::isfinite(totalLength))) {
        // Coincident points (or coordinates too large to measure): spread the
        // parameter evenly so that every lookup stays defined.
        GameLogger::LogError("Curves:BuildLengthTable: the curve's length is " + std::to_string(totalLength) +
                             " (" + std::to_string(curve.points().size()) +
                             " points); its parameter is spread evenly over its segments");
        const float even = 1.0f / static_cast<float>(count);
        for (size_t k = 0; k < count; ++k) {
            sampleLengths[k] = even;
            cumulative[k + 1] = cumulative[k] + even;
        }
    } else {
        // Dividing by the total turns lengths into shares of the curve, so cumulative runs from 0
        // to about 1.
        const float inv = count > 0 ? 1.0f / totalLength : 0.0f;
        for (size_t k = 0; k < count; ++k) {
            sampleLengths[k] = inv * sampleLengths[k];
            cumulative[k + 1] = cumulative[k] + sampleLengths[k];
        }
    }
    // Has to come last, since it sums the shares just written to sampleLengths.
    BuildPointParams(curve);
}

void CurveLengthTable::BuildPointParams(const CurveSpline& curve) {
    const int points = static_cast<int>(curve.points().size());
    const int n = curve.samplesPerSegment();
    pointParams.assign(static_cast<size_t>(points), 0.0f);
    if (points == 0) return;
    std::vector<float> segmentSum(static_cast<size_t>(curve.SegmentCount()), 0.0f);
    // Samples lie segment after segment, so k / n is the segment: with n = 5, samples 5 to 9 add
    // to segment 1.
    for (size_t k = 0; k < sampleLengths.size(); ++k)
        segmentSum[k / static_cast<size_t>(n)] += sampleLengths[k];
    // Each point starts where the segment before it ends: four points with equal segments get 0,
    // 0.25, 0.5, 0.75 when closed, the closing segment filling the rest up to 1.
    for (int i = 0; i + 1 < points; ++i)
        pointParams[static_cast<size_t>(i + 1)] =
            pointParams[static_cast<size_t>(i)] +
            (static_cast<size_t>(i) < segmentSum.size() ? segmentSum[static_cast<size_t>(i)] : 0.0f);
    // Set outright because the summed shares may miss 1 by rounding.
    if (!curve.closed()) pointParams[static_cast<size_t>(points - 1)] = 1.0f;
}

}  // namespace client
