/*
 * Decodes swim paths from binary data and builds the curve over each path's points. Parse reads a
 * file of many records and ReadPathRecord a single one; both go through ReadRecord, which consumes
 * the fields in strict stream order and throws on bad data. The two callers catch the exception,
 * log it with the position that Where describes, and return the earlier paths or null. A complete
 * record becomes a CPath, whose constructor sets up the curve.
 */
#include "fish/paths/CPath.h"

#include <cmath>
#include <stdexcept>

#include "engine/runtime/BinaryReader.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Sample intervals per segment in the curve's arc-length table: an open path of 4 points gets 3 x
// 5 = 15.
constexpr int kSamplesPerSegment = 5;

// Thrown by the two checks below; Parse and ReadPathRecord catch it as std::exception.
class PathFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void CheckCount(std::int32_t count, std::size_t unit, const engine::BinaryReader& r, const char* what) {
    if (count < 0) throw PathFormatError(std::string(what) + " is negative (" + std::to_string(count) + ")");
    // Multiplied in 64 bits because a large count overflows 32: 200,000,000 x 28 is 5,600,000,000.
    const std::uint64_t need = static_cast<std::uint64_t>(count) * unit;
    if (need > r.remaining())
        throw PathFormatError(std::string(what) + " " + std::to_string(count) + " needs at least " +
                              std::to_string(need) + " bytes, " + std::to_string(r.remaining()) + " left");
}

float Finite(float v, const char* what, std::int32_t k) {
    if (!std::isfinite(v))
        throw PathFormatError(std::string(what) + " " + std::to_string(k) + " has a non-finite component");
    return v;
}

CPathPtr ReadRecord(engine::BinaryReader& r, std::optional<std::int32_t>& idOut) {
    const std::int32_t id = r.ReadInt32();
    // Handed out before the rest is read, so a fault later in the record can still be logged with
    // its id.
    idOut = id;
    const bool closed = r.ReadBoolean();
    const auto curveType = static_cast<CurveType>(r.ReadInt32());
    const auto moveMode = static_cast<PathMoveMode>(r.ReadInt32());
    const float moveTime = r.ReadSingle();
    const float pathSpeed = r.ReadSingle();
    const std::int32_t hasRotations = r.ReadInt32();
    const std::int32_t sideLooking = r.ReadInt32();
    const std::int32_t pointCount = r.ReadInt32();
    // A point is three floats, 12 bytes; a rotation adds four more, making 28. The check has to
    // precede the vectors, which are sized from this count.
    CheckCount(pointCount, hasRotations == 1 ? 28 : 12, r, "pointCount");

    std::vector<Vector3> points(static_cast<size_t>(pointCount));
    std::optional<std::vector<Quaternion>> rotations;
    if (hasRotations == 1) rotations.emplace(static_cast<size_t>(pointCount));
    for (std::int32_t k = 0; k < pointCount; ++k) {
        Vector3& p = points[static_cast<size_t>(k)];
        p.x = Finite(r.ReadSingle(), "point", k);
        p.y = Finite(r.ReadSingle(), "point", k);
        p.z = Finite(r.ReadSingle(), "point", k);
        if (rotations) {
            Quaternion& q = (*rotations)[static_cast<size_t>(k)];
            q.x = Finite(r.ReadSingle(), "rotation", k);
            q.y = Finite(r.ReadSingle(), "rotation", k);
            q.z = Finite(r.ReadSingle(), "rotation", k);
            q.w = Finite(r.ReadSingle(), "rotation", k);
        }
    }

    const std::int32_t eventCount = r.ReadInt32();
    // An entry takes at least 5 bytes: 4 for the point index and 1 for the string.
    CheckCount(eventCount, 5, r, "eventCount");
    PathEventMap events;
    for (std::int32_t e = 0; e < eventCount; ++e) {
        // Entries carry no overall length, so both fields must be consumed even for a duplicate;
        // otherwise the next read would start inside this entry.
        const std::int32_t pointIndex = r.ReadInt32();
        std::string text = r.ReadString();
        // The first entry for a point wins; later ones are read and dropped.
        if (events.count(pointIndex)) continue;
        events.emplace(pointIndex, PathEventData::ParseFromStr(text));
    }

    auto path = std::make_shared<CPath>(id, std::move(points), closed, curveType, moveMode, moveTime,
                                        std::move(events));
    path->pathSpeed = pathSpeed;
    path->hasRotations = hasRotations;
    path->sideLooking = sideLooking;
    path->SetRotations(std::move(rotations));
    return path;
}

std::string Where(const std::string& assetName, std::int64_t record, const std::optional<std::int32_t>& id) {
    std::string s = "path asset \"" + assetName + "\"";
    // A negative record number is left out; callers pass it for a fault ahead of the first record
    // and for a lone record.
    if (record >= 0) s += ", record " + std::to_string(record);
    if (id) s += " (id " + std::to_string(*id) + ")";
    return s;
}

}  // namespace

CPath::CPath(std::int32_t id, std::vector<Vector3> points, bool closed, CurveType curveType,
             PathMoveMode moveMode, float moveTime, PathEventMap events)
    : closed(closed),
      curveType(curveType),
      moveMode(moveMode),
      moveTime(moveTime),
      id_(id),
      points_(std::move(points)),
      curve_(kSamplesPerSegment),
      events_(std::move(events)) {
    RebuildCurve();
}

void CPath::RebuildCurve() {
    // The closed flag goes in before the points because SetPoints measures the curve, and closing
    // it adds a segment. With fewer than two points SetPoints logs an error and the curve keeps
    // what it had.
    curve_.SetClosed(closed);
    curve_.SetType(curveType);
    curve_.SetPoints(points_);
}

const PathEventList* CPath::GetEventsAt(std::int32_t pointIndex) const {
    // The pointer leads into the path's own map, so it must not outlive the path.
    auto it = events_.find(pointIndex);
    return it == events_.end() ? nullptr : &it->second;
}

std::optional<PathMap> CPath::Parse(engine::BinaryReader* reader, const std::string& assetName) {
    if (!reader) return std::nullopt;
    PathMap out;
    std::int64_t record = -1;
    std::optional<std::int32_t> id;
    try {
        reader->ReadInt32();  // header, not used
        const std::int32_t count = reader->ReadInt32();
        // An empty map, not nullopt: only a null reader gives nullopt.
        if (count <= 0) return out;
        CheckCount(count, kMinRecordBytes, *reader, "record count");
        for (record = 0; record < count; ++record) {
            // Cleared so that a fault while reading the next id is not logged under the previous
            // one.
            id.reset();
            CPathPtr path = ReadRecord(*reader, id);
            // emplace leaves an existing entry alone. The repeated record has been read in full by
            // now, so the stream stands at the next one.
            if (!out.emplace(path->id(), path).second)
                GameLogger::LogWarning("CPath.Parse: " + Where(assetName, record, id) +
                                       " repeats an id of the file; the first record stays");
        }
    } catch (const std::exception& e) {
        GameLogger::LogError("CPath.Parse: " + Where(assetName, record, id) + ": " + e.what() + "; " +
                             std::to_string(out.size()) + " path(s) before it kept, the rest dropped");
    }
    return out;
}

CPathPtr CPath::ReadPathRecord(engine::BinaryReader* reader, const std::string& assetName) {
    if (!reader) return nullptr;
    std::optional<std::int32_t> id;
    try {
        return ReadRecord(*reader, id);
    } catch (const std::exception& e) {
        GameLogger::LogError("CPath.ReadPathRecord: " + Where(assetName, -1, id) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace client
