/*
 * Compiles authored path JSON into the binary records of the path bundles. PathRecordFromJson
 * checks one JSON object and fills a PathRecordSource, and WritePathRecord lays that out as bytes.
 * A path file wraps many records behind a header and a count, while a formation path is one bare
 * record. Checks sit on the JSON side; the writers take a record as it is.
 */
#include "pack/PathWriter.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace client::pack {

using nlohmann::json;

// The order of these writes is the format: fields carry no tags and the record no length, so a
// reader must take them in the same order. Moving, adding or dropping one shifts everything after
// it.
void WritePathRecord(engine::BinaryWriter& w, const PathRecordSource& r) {
    w.Write(r.id);
    w.Write(r.closed);
    w.Write(r.curveType);
    w.Write(r.moveMode);
    w.Write(r.moveTime);
    w.Write(r.pathSpeed);
    w.Write(r.hasRotations);
    w.Write(r.sideLooking);
    w.Write(static_cast<std::int32_t>(r.points.size()));
    for (size_t k = 0; k < r.points.size(); ++k) {
        for (float v : r.points[k]) w.Write(v);
        // Rotations are interleaved, each following its own point, and are written only when the
        // flag is 1. A point without one gets 0, 0, 0, 1 so that all points take the same space;
        // PathRecordFromJson refuses unequal counts, so this matters only for records built
        // another way.
        if (r.hasRotations == 1) {
            const std::array<float, 4> q =
                k < r.rotations.size() ? r.rotations[k] : std::array<float, 4>{0, 0, 0, 1};
            for (float v : q) w.Write(v);
        }
    }
    w.Write(static_cast<std::int32_t>(r.events.size()));
    for (const auto& [index, text] : r.events) {
        w.Write(index);
        w.Write(std::string_view(text));
    }
}

// Records follow each other with no offsets between them, so reaching the third means reading
// through the first two.
engine::Bytes WritePathFile(const std::vector<PathRecordSource>& records, std::int32_t header) {
    engine::BinaryWriter w;
    w.Write(header);
    w.Write(static_cast<std::int32_t>(records.size()));
    for (const auto& r : records) WritePathRecord(w, r);
    return w.Take();
}

engine::Bytes WriteFormationPath(const PathRecordSource& record) {
    engine::BinaryWriter w;
    WritePathRecord(w, record);
    return w.Take();
}

namespace {

// Being noreturn lets Named end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// A member given by name or by number.
std::int32_t Named(const json& j, const char* key, const std::map<std::string, std::int32_t>& names,
                   std::int32_t def, const std::string& where) {
    // A missing key gives def, and an integer is taken as given. So for curveType, "Linear" and 3
    // mean the same, and leaving it out gives 2. An unknown name or another type falls through to
    // Fail.
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_number_integer()) return it->get<std::int32_t>();
    if (it->is_string()) {
        auto n = names.find(it->get<std::string>());
        if (n != names.end()) return n->second;
    }
    Fail(where, std::string(key) + " is not one of its names or a number: " + it->dump());
}

// Reads a list of N-number arrays, 3 for points and 4 for rotations. An empty list is accepted and
// gives an empty result.
template <size_t N>
std::vector<std::array<float, N>> Vectors(const json& list, const char* what, const std::string& where) {
    if (!list.is_array()) Fail(where, std::string(what) + " is not an array");
    std::vector<std::array<float, N>> out;
    for (const json& v : list) {
        if (!v.is_array() || v.size() != N)
            Fail(where,
                 std::string(what) + " must hold arrays of " + std::to_string(N) + " numbers: " + v.dump());
        std::array<float, N> a{};
        for (size_t i = 0; i < N; ++i) {
            if (!v[i].is_number())
                Fail(where, std::string(what) + " holds a value that is not a number: " + v.dump());
            a[i] = v[i].get<float>();
            // Tested after narrowing to float, because a number that is finite in the JSON, such
            // as 1e39, can be too large for a float.
            if (!std::isfinite(a[i]))
                Fail(where, std::string(what) + " holds a non-finite number: " + v.dump());
        }
        out.push_back(a);
    }
    return out;
}

}  // namespace

PathRecordSource PathRecordFromJson(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a path record is not a JSON object");
    if (!j.contains("id") || !j["id"].is_number_integer())
        throw std::runtime_error("a path record has no integer id");
    PathRecordSource r;
    r.id = j["id"].get<std::int32_t>();
    const std::string where = "path " + std::to_string(r.id);
    // value() gives the default only when the key is missing; a value of the wrong type throws,
    // and that message lacks the "path N" prefix Fail adds.
    r.closed = j.value("closed", false);
    r.curveType =
        Named(j, "curveType",
              {{"Hermite", 0}, {"Bezier", 1}, {"BSpline", 2}, {"Linear", 3}, {"CustomMatrix", 4}}, 2, where);
    r.moveMode = Named(j, "moveMode", {{"SpeedPath", 0}, {"TimePath", 1}}, 0, where);
    r.moveTime = j.value("moveTime", 0.0f);
    r.pathSpeed = j.value("pathSpeed", 1.0f);
    r.sideLooking = j.value("sideLooking", 0);
    if (!j.contains("points")) Fail(where, "no points");
    // Points must be read before rotations and events, which are both checked against their
    // number.
    r.points = Vectors<3>(j["points"], "points", where);
    if (j.contains("rotations")) {
        r.rotations = Vectors<4>(j["rotations"], "rotations", where);
        if (r.rotations.size() != r.points.size())
            Fail(where, std::to_string(r.rotations.size()) + " rotations for " +
                            std::to_string(r.points.size()) + " points");
        r.hasRotations = 1;
    }
    if (j.contains("events")) {
        const json& events = j["events"];
        if (!events.is_object()) Fail(where, "events is not an object of point index to event array");
        // Keyed by number to get the events in point order: as JSON keys, "10" comes before "2",
        // but here 2 comes before 10.
        std::map<std::int32_t, std::string> byPoint;
        for (auto it = events.begin(); it != events.end(); ++it) {
            std::int32_t index = 0;
            try {
                size_t used = 0;
                index = std::stoi(it.key(), &used);
                // stoi stops at the first character it cannot use, so "3x" would pass as 3. The
                // exception thrown here is caught just below and reported as a bad key.
                if (used != it.key().size()) throw std::invalid_argument(it.key());
            } catch (const std::exception&) {
                Fail(where, "event key \"" + it.key() + "\" is not a point index");
            }
            if (index < 0 || index >= static_cast<std::int32_t>(r.points.size()))
                Fail(where, "events at point " + it.key() + ", which the path does not have");
            if (!it.value().is_array()) Fail(where, "the events of point " + it.key() + " are not an array");
            // The event array is kept as compact JSON text and its contents are not checked here.
            byPoint[index] = it.value().dump();
        }
        r.events.assign(byPoint.begin(), byPoint.end());
    }
    return r;
}

engine::Bytes CompilePathFile(std::string_view jsonText, std::int32_t fileNumber) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so the error can name
    // the file.
    json j = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (j.is_discarded())
        throw std::runtime_error("path file " + std::to_string(fileNumber) + " is not JSON");
    if (!j.is_array())
        throw std::runtime_error("path file " + std::to_string(fileNumber) +
                                 " is not a JSON array of records");
    std::vector<PathRecordSource> records;
    std::set<std::int32_t> ids;
    for (const json& e : j) {
        PathRecordSource r = PathRecordFromJson(e);
        // The file number is the id without its last three digits: 7012 / 1000 is 7, so that path
        // belongs in 7.json.
        if (r.id / 1000 != fileNumber)
            throw std::runtime_error("path " + std::to_string(r.id) + " belongs in file " +
                                     std::to_string(r.id / 1000) + ", not " + std::to_string(fileNumber));
        if (!ids.insert(r.id).second)
            throw std::runtime_error("path " + std::to_string(r.id) + " is given twice");
        records.push_back(std::move(r));
    }
    return WritePathFile(records);
}

engine::Bytes CompileFormationPath(std::string_view jsonText) {
    json j = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("formation path is not JSON");
    // The id is still required, but unlike in CompilePathFile it is not compared with any file
    // number.
    return WriteFormationPath(PathRecordFromJson(j));
}

}  // namespace client::pack
