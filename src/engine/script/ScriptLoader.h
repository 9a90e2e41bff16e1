#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the scripts' files in the registered sources (the Lua asset bundles)
// and deciphers them with the script key. A script is named as in the file
// list, a path relative to the script root, with or without ".lua"; `require`
// names are the same with dots for slashes. Main thread only.
//
// Lookup: the asset path is "Assets/RawAssets/lua/" + name + ".bytes"; a name
// without an extension also tries ... + name + ".lua.bytes" in the same
// source. Sources are searched in registration order and the first hit wins.
// For scripts (not for plain texts such as the file list) a miss then tries
// the path with each channel suffix removed, logging
// "lua require <path> not exist, load: <shortened path>"; a final miss is
// logged as an error. Found bytes are deciphered (AES-256-CBC under the
// password-derived key, the cipher IV and salt settings).
class ScriptLoader {
public:
    static constexpr std::string_view kRoot = "Assets/RawAssets/lua/";

    // A source returns the bytes of the asset at a path, or nothing.
    using Source = std::function<std::optional<std::string>(const std::string& assetPath)>;

    // The process's loader, created on first use.
    static ScriptLoader& Instance();

    void AddSource(Source source);
    void ClearSources();
    size_t SourceCount() const { return sources_.size(); }

    // The script key; until set, the setting "resources.LuaSecretKey".
    void SetKey(std::string key) { key_ = std::move(key); }
    // Until set, the setting "script.channelSuffixes" (a list of texts).
    void SetChannelSuffixes(std::vector<std::string> suffixes) { suffixes_ = std::move(suffixes); }

    // The deciphered bytes of a script that is run or required; nothing (and
    // an error logged) when no source holds it, it cannot be deciphered or it
    // is precompiled bytecode rather than script text.
    std::optional<std::string> LoadScript(const std::string& name);
    // A text such as the file list: no channel fallback, a miss is not logged
    // (a deciphering failure is).
    std::optional<std::string> LoadText(const std::string& name);

    // Deciphers bytes as a script file (also for tools and tests). Throws
    // std::runtime_error when the key or the cipher settings are missing or
    // the bytes do not decipher.
    std::string Decipher(std::string_view bytes) const;
    // The inverse, for tests and tools that make enciphered scripts.
    std::string Encipher(std::string_view bytes) const;

private:
    std::optional<std::string> Find(const std::string& name, bool script, std::string* foundPath);
    std::optional<std::string> FindIn(const std::string& path);
    std::string Key() const;
    std::vector<std::string> Suffixes() const;

    std::vector<Source> sources_;
    std::optional<std::string> key_;
    std::optional<std::vector<std::string>> suffixes_;
};

}  // namespace engine
