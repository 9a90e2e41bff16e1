#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/BinaryWriter.h"
#include "engine/runtime/Bytes.h"

namespace client::pack {

// One fish path record as the path file stores it.
struct PathRecordSource {
    std::int32_t id = 0;
    bool closed = false;
    std::int32_t curveType = 2;  // BSpline
    std::int32_t moveMode = 0;   // SpeedPath
    float moveTime = 0;
    float pathSpeed = 1;
    // 1: every point is followed by its rotation.
    std::int32_t hasRotations = 0;
    std::int32_t sideLooking = 0;
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<float, 4>> rotations;  // x, y, z, w
    // Point index and the JSON array text of its events, written in order.
    std::vector<std::pair<std::int32_t, std::string>> events;
};

// The binary forms, little-endian: a record (id, closed, curveType,
// moveMode, moveTime, pathSpeed, hasRotations, sideLooking, pointCount,
// points with their rotations, eventCount, events as point index and
// length-prefixed text); a path file is a header, a count and its records;
// a formation path asset is one record.
void WritePathRecord(engine::BinaryWriter& w, const PathRecordSource& record);
engine::Bytes WritePathFile(const std::vector<PathRecordSource>& records, std::int32_t header = 0);
engine::Bytes WriteFormationPath(const PathRecordSource& record);

// The authored form of one record:
//   {"id": 1, "closed": false, "curveType": "BSpline", "moveMode": "SpeedPath",
//    "moveTime": 0, "pathSpeed": 1, "sideLooking": 0,
//    "points": [[x, y, z], ...], "rotations": [[x, y, z, w], ...],
//    "events": {"3": [{"eventName": "ChangeSpeed", "speed": "0.5"}]}}
// Only "id" and "points" are required; rotations, when given, number as
// many as the points. Throws std::runtime_error naming the fault.
PathRecordSource PathRecordFromJson(const nlohmann::json& j);

// A path file authored as a JSON array of records; `fileNumber` is the file's
// name, which every id must belong to (id / 1000). Ids must be unique.
engine::Bytes CompilePathFile(std::string_view jsonText, std::int32_t fileNumber);
// A formation path authored as one record.
engine::Bytes CompileFormationPath(std::string_view jsonText);

}  // namespace client::pack
