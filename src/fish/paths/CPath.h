#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CurveSpline.h"
#include "fish/paths/PathEventData.h"

namespace engine {
class BinaryReader;
}

namespace client {

enum class PathMoveMode : std::int32_t {
    SpeedPath = 0,  // the fish advances at a speed along the arc length
    TimePath = 1,   // the whole path takes a fixed time, spread evenly over its points
};

class CPath;
using CPathPtr = std::shared_ptr<CPath>;
using PathEventMap = std::map<std::int32_t, PathEventList>;
using PathMap = std::map<std::int32_t, CPathPtr>;

// One scripted route a fish swims: its points (and a rotation per point
// when it has them), the curve over them, how it is timed and the events
// attached to its points. Paths are shared by every fish on them and do
// not change once built, except `rotations` and `pathSpeed`.
class CPath {
public:
    CPath(std::int32_t id, std::vector<engine::Vector3> points, bool closed, CurveType curveType,
          PathMoveMode moveMode, float moveTime, PathEventMap events);

    // Copies `closed` and `curveType` into the curve and sets its points again.
    void RebuildCurve();

    std::int32_t id() const { return id_; }
    const std::vector<engine::Vector3>& points() const { return points_; }
    const std::optional<std::vector<engine::Quaternion>>& rotations() const { return rotations_; }
    void SetRotations(std::optional<std::vector<engine::Quaternion>> r) { rotations_ = std::move(r); }
    // Evaluating a curve updates its segment cache, hence not const.
    CurveSpline& curve() { return curve_; }
    const CurveSpline& curve() const { return curve_; }
    const PathEventMap& events() const { return events_; }
    // The events of a point, or none.
    const PathEventList* GetEventsAt(std::int32_t pointIndex) const;

    bool closed;
    CurveType curveType;
    PathMoveMode moveMode;
    // Seconds for the whole path in TimePath mode.
    float moveTime;
    // Speed multiplier handed to the mover.
    float pathSpeed = 1;
    // 1: `rotations` holds one per point and the mover turns the fish's model to them.
    std::int32_t hasRotations = 0;
    // 1: the mover orients the fish with the world up instead of the path up.
    std::int32_t sideLooking = 0;

    // A whole path file (header, count, records), keyed by id; none without
    // a reader. Bytes come from hot-updated bundles, so every count is
    // checked against the bytes left before anything is allocated for it.
    // A fault (a count that does not fit, a truncated record, a bad length
    // or text, a non-finite coordinate) is logged naming the asset, the
    // record and its id; the records before it are returned, the rest
    // dropped. A repeated id keeps the first record (warned).
    static std::optional<PathMap> Parse(engine::BinaryReader* reader, const std::string& assetName = "");
    // One record (the whole of a formation path asset); none without a
    // reader or on a fault (logged).
    static CPathPtr ReadPathRecord(engine::BinaryReader* reader, const std::string& assetName = "");

    // The smallest record: the fixed fields (nine int32 and a bool), no points, no events.
    static constexpr std::size_t kMinRecordBytes = 37;

private:
    std::int32_t id_;
    std::vector<engine::Vector3> points_;
    std::optional<std::vector<engine::Quaternion>> rotations_;
    CurveSpline curve_;
    PathEventMap events_;
};

}  // namespace client
