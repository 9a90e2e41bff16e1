#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/Rsa.h"
#include "pack/Pack.h"

namespace client::pack {

// A resource update as the update server offers it: one zip of the
// source's bundles and plain files at their places below the persistent
// folder, and the manifest (update type 1, package type 1) that lists it.
struct UpdatePackage {
    std::filesystem::path zip;
    std::string md5;
    std::int64_t size = 0;
    // The manifest JSON text, signed when a key was given.
    std::string manifest;
};

// Writes <out>/res_<version>.zip and <out>/manifest.json; the package's url
// is urlBase + "/" + its file name. Throws std::runtime_error.
UpdatePackage BuildUpdatePackage(const std::filesystem::path& source, const std::filesystem::path& out,
                                 const PackKeys& keys, const std::string& urlBase, const std::string& version,
                                 const engine::RsaKeyPair* signKey = nullptr);

// The manifest of a resource update (update type 1, package type 1) with
// one package object per (url, md5, size), with its Base64 signature when
// a key is given.
std::string ResourceManifest(const std::string& version,
                             const std::vector<std::tuple<std::string, std::string, std::int64_t>>& packages,
                             const engine::RsaKeyPair* signKey = nullptr);

}  // namespace client::pack
