/*
 * Keeps the preferences as one JSON object in memory, backed by a file in the persistent folder.
 * The getters and setters take the mutex and go through Data, which loads the file on first use or
 * when the folder has changed. Setters and deletes touch memory only; Save is what writes the
 * file, and a Reload or a folder change drops whatever was not saved.
 */
#include "engine/core/Prefs.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/runtime/JsonReader.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct State {
    std::recursive_mutex mutex;
    nlohmann::json data = nlohmann::json::object();
    // The path the data was loaded for; Data compares it with the current one to notice a folder
    // change.
    std::string loadedFrom;
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}

void Load(State& s, const std::string& path) {
    s.data = nlohmann::json::object();
    // Marked as loaded before reading, so a missing or broken file gives an empty set once instead
    // of being tried again at each access.
    s.loaded = true;
    s.loadedFrom = path;
    if (path.empty()) return;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        std::string why;
        auto j = JsonReader::Parse(text.str(), "Prefs: " + path, &why);
        if (j.is_discarded()) throw std::runtime_error(why);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        s.data = std::move(j);
    } catch (const std::exception& e) {
        Console::LogError("Prefs: cannot read " + path + ": " + e.what() +
                          "; kept as prefs.json.corrupt, starting empty");
        // An older .corrupt file is replaced, and a failed rename is ignored, since the data is
        // already empty by now.
        fs::rename(path, path + ".corrupt", ec);
    }
}

// The preferences of the current persistent folder.
nlohmann::json& Data() {
    // The returned reference may be used only while the caller holds the mutex, because a later
    // load replaces the contents.
    State& s = S();
    std::string path = Prefs::FilePath();
    if (!s.loaded || s.loadedFrom != path) Load(s, path);
    return s.data;
}
}  // namespace

std::string Prefs::FilePath() {
    const std::string& dir = Application::persistentDataPath();
    // Without a folder the path is empty: values then live in memory alone and Save refuses.
    if (dir.empty()) return {};
    return (fs::path(dir) / "prefs.json").string();
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    std::lock_guard lock(S().mutex);
    auto& d = Data();
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : def;
}

int Prefs::GetInt(const std::string& key, int def) {
    std::lock_guard lock(S().mutex);
    auto& d = Data();
    auto it = d.find(key);
    // A value stored by SetFloat is no integer even when whole: after SetFloat(key, 3),
    // GetInt(key, 7) gives 7.
    return it != d.end() && it->is_number_integer() ? it->get<int>() : def;
}

float Prefs::GetFloat(const std::string& key, float def) {
    std::lock_guard lock(S().mutex);
    auto& d = Data();
    auto it = d.find(key);
    return it != d.end() && it->is_number() ? it->get<float>() : def;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = value;
}

void Prefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = value;
}

void Prefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(S().mutex);
    // Stored as a float even when whole, so that it reads back as a float.
    Data()[key] = static_cast<double>(value);
}

bool Prefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    // The type is not looked at, so a key can exist while a getter of another type still returns
    // its default.
    return Data().contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    Data().erase(key);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    Data() = nlohmann::json::object();
}

bool Prefs::Save() {
    std::lock_guard lock(S().mutex);
    std::string path = FilePath();
    if (path.empty()) {
        Console::LogError("Prefs: no persistent folder is set; the preferences are not saved");
        return false;
    }
    std::string text = Data().dump(1, '\t');
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // The call stands before "&& ok" so that it runs even after an earlier failure; the file
        // is thus closed in every case.
        ok = std::fflush(f) == 0 && ok;
        // The data must reach the disk before the rename, or a crash could leave prefs.json
        // without its contents.
        ok = ::fsync(fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        // The previous prefs.json has not been replaced at this point; only the temporary file
        // goes.
        fs::remove(tmp, ec);
        Console::LogError("Prefs: cannot write " + path);
    }
    return ok;
}

void Prefs::Reload() {
    std::lock_guard lock(S().mutex);
    Load(S(), FilePath());
}

}  // namespace engine
