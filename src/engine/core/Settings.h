#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

// The client's settings file (JSON): keys, passwords, addresses and other
// values that must never be constants in code. Read once at start; tests set
// their own. Values are looked up by dotted path ("bundle.password").
class Settings {
public:
    // Replaces the settings with the file's. On failure returns false, keeps
    // the previous settings and puts the reason in *error.
    static bool Load(const std::string& path, std::string* error = nullptr);
    static void Set(nlohmann::json root);
    static const nlohmann::json& Root();

    static bool Has(const std::string& path);
    static std::optional<std::string> GetString(const std::string& path);
    static std::string GetString(const std::string& path, const std::string& fallback);
    static long long GetInt(const std::string& path, long long fallback);
    static double GetNumber(const std::string& path, double fallback);
    static bool GetBool(const std::string& path, bool fallback);
    // Sets one value by dotted path, creating objects on the way (tests, tools).
    static void SetValue(const std::string& path, nlohmann::json value);
};

}  // namespace engine
