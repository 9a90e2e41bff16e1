#pragma once

#include <string>

namespace engine {

// Stored preferences: texts, ints and floats by key, kept in
// "<persistentDataPath>/prefs.json" (a JSON object). The file is read on
// first use (and again whenever the persistent folder changes); Save writes
// it atomically (a temporary file renamed over it). A file that cannot be
// read is logged, set aside as "prefs.json.corrupt" and the preferences
// start empty. Main thread.
class Prefs {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // The default when the key is missing or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Ints read as floats too.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file; false (logged) when it cannot, or when no persistent folder is set.
    static bool Save();
    // Forgets unsaved changes and reads the file again.
    static void Reload();
    static std::string FilePath();
};

}  // namespace engine
