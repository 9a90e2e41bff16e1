/*
 * Turns a script or text name into asset paths, asks the registered sources for the bytes and
 * deciphers what they return. LoadScript and LoadText both go through Find and then Decipher; only
 * LoadScript uses the channel suffix fallback and refuses precompiled chunks. The key and suffixes
 * come from the setters or else from Settings, and are read anew on each use, so a change applies
 * to the next load. Sources must be added before the first lookup that needs them, since misses
 * are not remembered but nothing is retried either.
 */
#include "engine/script/ScriptLoader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/Settings.h"
#include "engine/runtime/AesCbc.h"
#include "engine/runtime/Base64.h"

namespace engine {

namespace {

constexpr const char* kKeySetting = "resources.LuaSecretKey";
constexpr const char* kIvSetting = "resources.cipherIv";
constexpr const char* kSaltSetting = "resources.cipherSalt";
constexpr const char* kSuffixSetting = "script.channelSuffixes";

// Reads a Base64 setting that must decode to exactly 16 bytes, which is 24 characters with
// padding. Each failure throws an error that names the setting, so the log line written by the
// load methods shows which one to correct.
Bytes CipherConstant(const char* setting) {
    auto text = Settings::GetString(setting);
    if (!text || text->empty())
        throw std::runtime_error(std::string("the setting ") + setting + " is missing");
    Bytes bytes;
    try {
        bytes = Base64Decode(*text);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the setting ") + setting + " is not Base64: " + e.what());
    }
    if (bytes.size() != 16)
        throw std::runtime_error(std::string("the setting ") + setting + " must hold 16 bytes");
    return bytes;
}

// Only a dot after the last slash counts: "ui/main.lua" has an extension, "v1.2/main" has none.
bool HasExtension(const std::string& name) {
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

std::string RemoveAll(std::string text, const std::string& part) {
    // An empty part is found at every position and erases nothing, so without this check the loop
    // would not end.
    if (part.empty()) return text;
    // The search resumes at the cut and does not look back, so text joined by a removal is not
    // matched across it: removing "ab" from "aabb" leaves "ab".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

ScriptLoader& ScriptLoader::Instance() {
    static ScriptLoader loader;
    return loader;
}

void ScriptLoader::AddSource(Source source) {
    // An empty std::function is dropped here because calling it during a lookup would throw.
    if (source) sources_.push_back(std::move(source));
}

void ScriptLoader::ClearSources() {
    sources_.clear();
}

std::string ScriptLoader::Key() const {
    // A key that was set wins even when it is empty; the setting is not consulted then, and
    // enciphering or deciphering non-empty bytes throws.
    if (key_) return *key_;
    return Settings::GetString(kKeySetting, "");
}

std::vector<std::string> ScriptLoader::Suffixes() const {
    // An empty list that was set explicitly turns the fallback off, whatever the setting holds.
    if (suffixes_) return *suffixes_;
    std::vector<std::string> out;
    // Checked first because at() throws on a missing key.
    if (!Settings::Has(kSuffixSetting)) return out;
    const auto& root = Settings::Root();
    const auto& list = root.at("script").at("channelSuffixes");
    if (!list.is_array()) return out;
    for (const auto& s : list)
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

std::string ScriptLoader::Decipher(std::string_view bytes) const {
    // An empty file stays empty and needs no key. Encipher treats empty input the same way, so the
    // two remain inverses.
    if (bytes.empty()) return {};
    std::string key = Key();
    if (key.empty()) throw std::runtime_error("the script key is empty");
    Bytes plain =
        PasswordDecrypt(AsBytes(bytes), key, CipherConstant(kSaltSetting), CipherConstant(kIvSetting));
    return ToText(plain);
}

std::string ScriptLoader::Encipher(std::string_view bytes) const {
    if (bytes.empty()) return {};
    std::string key = Key();
    if (key.empty()) throw std::runtime_error("the script key is empty");
    // Key, salt and IV must match those in Decipher, or the output cannot be read back.
    Bytes out =
        PasswordEncrypt(AsBytes(bytes), key, CipherConstant(kSaltSetting), CipherConstant(kIvSetting));
    return ToText(out);
}

std::optional<std::string> ScriptLoader::FindIn(const std::string& path) {
    for (auto& source : sources_) {
        if (auto bytes = source(path)) return bytes;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptLoader::Find(const std::string& name, bool script, std::string* foundPath) {
    // For "ui/main" the candidates end in "ui/main.bytes" and "ui/main.lua.bytes"; for
    // "ui/main.lua" only "ui/main.lua.bytes" is tried.
    std::vector<std::string> paths{std::string(kRoot) + name + ".bytes"};
    if (!HasExtension(name)) paths.push_back(std::string(kRoot) + name + ".lua.bytes");
    // Each source is asked for both forms before the next source.
    for (auto& source : sources_) {
        for (auto& path : paths) {
            // Any returned value is a hit, even an empty string. An earlier source holding the
            // ".lua.bytes" form therefore wins over a later one holding the plain form.
            if (auto bytes = source(path)) {
                *foundPath = path;
                return bytes;
            }
        }
    }
    if (!script) return std::nullopt;
    for (const auto& suffix : Suffixes()) {
        for (auto& path : paths) {
            // Each suffix is removed on its own, never combined with another, and from the whole
            // path, folders included. With the suffix "_x", "ui_x/main_x.bytes" becomes
            // "ui/main.bytes".
            std::string shortened = RemoveAll(path, suffix);
            // An unchanged path has already missed in every source.
            if (shortened == path) continue;
            if (auto bytes = FindIn(shortened)) {
                Console::Log("lua require " + path + " not exist, load: " + shortened);
                *foundPath = shortened;
                return bytes;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ScriptLoader::LoadScript(const std::string& name) {
    std::string path;
    auto bytes = Find(name, true, &path);
    if (!bytes) {
        Console::LogError("ScriptLoader: no script bundle holds the script " + name);
        return std::nullopt;
    }
    std::string code;
    try {
        // Decipher reports problems by throwing; here they become a log entry and an empty result,
        // so callers handle them like a missing script.
        code = Decipher(*bytes);
    } catch (const std::exception& e) {
        Console::LogError("ScriptLoader: cannot decipher the script " + path + ": " + e.what());
        return std::nullopt;
    }
    // Precompiled chunks begin with the escape character; the VM runs them
    // unverified, so scripts from bundles are taken as text only.
    if (!code.empty() && code.front() == '\x1b') {
        Console::LogError("ScriptLoader: the script " + path +
                          " is precompiled bytecode; only script text is loaded");
        return std::nullopt;
    }
    return code;
}

std::optional<std::string> ScriptLoader::LoadText(const std::string& name) {
    std::string path;
    // Passing false skips the suffix fallback. The result is returned as data, without the check
    // for precompiled chunks that LoadScript makes.
    auto bytes = Find(name, false, &path);
    if (!bytes) return std::nullopt;
    try {
        return Decipher(*bytes);
    } catch (const std::exception& e) {
        Console::LogError("ScriptLoader: cannot decipher " + path + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
