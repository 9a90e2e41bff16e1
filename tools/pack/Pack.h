#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "pack/ZipWriter.h"

namespace client::pack {

// The bundle password and the script key; both are settings
// ("resources.res_screct_key", "resources.LuaSecretKey").
struct PackKeys {
    std::string bundlePassword;
    std::string scriptKey;
};
// From the loaded settings; throws std::runtime_error naming a missing one.
PackKeys KeysFromSettings();

// What a build wrote.
struct PackReport {
    std::vector<std::string> bundles;  // logical bundle paths
    std::vector<std::string> files;    // logical names of plain files
    std::vector<std::string> skipped;  // source files that belong to neither
};

// The Lua scripts bundle also gets two generated scripts, the game schemas
// in sproto.core's self-describing form, each returning its bytes:
// require "proto/c2s_spb" and require "proto/s2c_spb".
inline constexpr const char* kLuaScriptsBundle = "lua/lua_scripts.bundle";
inline constexpr const char* kSchemaScriptC2S = "proto/c2s_spb";
inline constexpr const char* kSchemaScriptS2C = "proto/s2c_spb";

// The entries of one bundle from a folder: every file below it under its
// path relative to the folder; a script "x/y.lua" is enciphered with the
// script key and stored as "Assets/RawAssets/lua/x/y.lua.bytes", where the
// script loader looks for it.
ZipEntries BundleEntries(const std::filesystem::path& folder, const PackKeys& keys);
// A bundle file as the client opens it: the zip, enciphered with the bundle
// password unless `plain`.
engine::Bytes BundleFile(const ZipEntries& entries, const PackKeys& keys, bool plain = false);

// Where a logical bundle path is stored below a root: root + "/res/" +
// lower-case("Assets/Resources/Res/" + turned name).
std::filesystem::path StoredBundleFile(const std::filesystem::path& root, const std::string& logicalPath);

// Source layout: every folder <group>/<name>/ of `source` is the bundle
// "<group>/<name>.bundle"; a file whose path relative to `source` is a
// logical name of the stream-file table is a plain file.
//
// The package's streaming-assets folder: enciphered bundles at their
// stored locations, plain files under their stored names.
PackReport BuildStreamingAssets(const std::filesystem::path& source, const std::filesystem::path& out,
                                const PackKeys& keys);
// What the hot update installs in the persistent folder: the same bundles
// at the same relative locations (an extension bundle whose file name holds
// "basemoreext" stays plain) and the plain files under their stored names.
PackReport BuildUpdateFolder(const std::filesystem::path& source, const std::filesystem::path& persistent,
                             const PackKeys& keys);
// The first-resource download: plain bundles at persistent/first_res/<file
// name of the logical path>.
PackReport BuildFirstResFolder(const std::filesystem::path& source, const std::filesystem::path& persistent,
                               const PackKeys& keys);

// Writes bytes to a file, creating its folders; throws std::runtime_error.
void WriteFile(const std::filesystem::path& path, const engine::Bytes& bytes);

}  // namespace client::pack
