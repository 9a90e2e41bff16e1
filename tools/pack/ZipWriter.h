#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Bytes.h"

namespace client::pack {

// Entries of a zip archive, in order: (path inside the archive, bytes).
using ZipEntries = std::vector<std::pair<std::string, engine::Bytes>>;

// The archive's bytes (deflated entries, fixed times so that the same input
// gives the same bytes). Throws std::runtime_error on a libzip failure.
engine::Bytes WriteZip(const ZipEntries& entries);

}  // namespace client::pack
