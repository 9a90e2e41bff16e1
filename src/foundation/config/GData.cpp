#include "foundation/config/GData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/runtime/JsonReader.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// The keys under which the scripts keep passwords: stored only in protected
// form, in clear for the scripts.
bool IsCredential(const std::string& key) {
    return key == "Password" || key == "LoginKeyPwd";
}

void Store(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}
}  // namespace

// Each write reaches the disk at once: the client never asks for a flush,
// and the values must survive a crash or a kill of the app.
void GData::SetStr(const std::string& key, const std::string& value) {
    if (!IsCredential(key) || value.empty()) {
        Store(key, value);
        return;
    }
    try {
        Store(key, engine::KeyStore::Device().Protect(value));
    } catch (const std::exception& e) {
        // Never fall back to keeping a password in clear.
        GameLogger::LogError("GData: the value of " + key + " was not stored, " + e.what());
    }
}

std::string GData::GetStr(const std::string& key, const std::string& def) {
    if (!engine::Prefs::HasKey(key)) return def;
    std::string stored = engine::Prefs::GetString(key, def);
    if (!IsCredential(key) || stored.empty()) return stored;
    if (engine::KeyStore::IsProtected(stored)) {
        if (auto clear = engine::KeyStore::Device().Unprotect(stored)) return *clear;
        GameLogger::LogError("GData: the stored value of " + key + " cannot be read");
        return def;
    }
    // A value kept in clear by an older client is protected from now on.
    SetStr(key, stored);
    return stored;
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
