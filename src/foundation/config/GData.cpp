#include "foundation/config/GData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/runtime/JsonReader.h"

namespace client {

// Each write reaches the disk at once: the client never asks for a flush,
// and the values must survive a crash or a kill of the app.
void GData::SetStr(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}

std::string GData::GetStr(const std::string& key, const std::string& def) {
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key, def) : def;
}

void GData::Set(GDataType key, const std::string& value) {
    SetStr(GDataTypeName(key), value);
}

std::string GData::Get(GDataType key, const std::string& def) {
    return GetStr(GDataTypeName(key), def);
}

void GData::SetJsonData(GDataType key, const std::string& subKey, const std::string& value) {
    std::string text = Get(key, "[]");
    if (text.empty() || text[0] != '[') text = "[]";
    nlohmann::json arr = engine::JsonReader::Parse(text, "GData");
    if (arr.is_discarded() || !arr.is_array()) arr = nlohmann::json::array();
    bool found = false;
    for (auto& el : arr) {
        if (el.is_object() && el.contains(subKey)) {
            el[subKey] = value;
            found = true;
        }
    }
    if (!found) arr.push_back(nlohmann::json::object({{subKey, value}}));
    Set(key, arr.dump());
}

std::string GData::GetJsonData(GDataType key, const std::string& subKey, const std::string& def) {
    std::string text = Get(key, "[]");
    if (text.empty()) return def;
    nlohmann::json arr;
    if (text[0] == '[') arr = engine::JsonReader::Parse(text, "GData");
    if (text[0] != '[' || arr.is_discarded() || !arr.is_array()) {
        ClearJsonData(key);
        return def;
    }
    for (const auto& el : arr) {
        if (!el.is_object()) continue;
        auto it = el.find(subKey);
        if (it == el.end()) continue;
        return it->is_string() ? it->get<std::string>() : it->dump();
    }
    return def;
}

void GData::ClearJsonData(GDataType key) {
    Set(key, "[]");
}

}  // namespace client
