/*
 * Converts the version file between JSON text and a struct of strings, with Parse and ToJson using
 * the same keys so that a written file reads back into the same fields.
 */
#include "update/VersionData.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/JsonReader.h"

namespace client {

namespace {
std::string Field(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    // A value that is not a string is kept as its JSON text, so the number 12 becomes "12".
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::optional<VersionData> VersionData::Parse(const std::string& text) {
    nlohmann::json j = engine::JsonReader::Parse(text, "VersionData");
    // An array or a bare number is refused, but "{}" is accepted and leaves the fields empty.
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    VersionData d;
    d.aAppIdentifer = Field(j, "aAppIdentifer");
    d.iAppIdentifer = Field(j, "iAppIdentifer");
    d.aResIdentifer = Field(j, "aResIdentifer");
    d.iResIdentifer = Field(j, "iResIdentifer");
    d.pcAppIdentifer = Field(j, "pcAppIdentifer");
    d.pcResIdentifer = Field(j, "pcResIdentifer");
    d.bundleVersion = Field(j, "bundleVersion");
    return d;
}

std::string VersionData::ToJson() const {
    // ordered_json writes the keys in the order they are added; plain json would sort them.
    nlohmann::ordered_json j;
    j["aAppIdentifer"] = aAppIdentifer;
    j["iAppIdentifer"] = iAppIdentifer;
    j["aResIdentifer"] = aResIdentifer;
    j["iResIdentifer"] = iResIdentifer;
    j["pcAppIdentifer"] = pcAppIdentifer;
    j["pcResIdentifer"] = pcResIdentifer;
    j["bundleVersion"] = bundleVersion;
    return j.dump(4);
}

}  // namespace client
