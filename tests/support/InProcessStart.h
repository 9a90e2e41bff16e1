#pragma once

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace testsupport {

// Packs the sample content for a game server (the update server too) on
// `port` into dir/source and dir/streaming, makes dir/data the persistent
// folder, reads the built-in folder's shaders and points the application's
// folders there: what a start of the client in this process needs once the
// settings are loaded. False, with the reason, when the shaders cannot be read.
bool PrepareInProcessStart(const TempDir& dir, const std::filesystem::path& builtin, int port,
                           std::string* error);

}  // namespace testsupport
