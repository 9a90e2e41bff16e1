#pragma once

#include <filesystem>

namespace testsupport {

// The folder of the build the program runs from (the parent of the
// program's folder, e.g. build/default for build/default/tests/...).
std::filesystem::path BuildDir();
// The source tree: FISH_SOURCE_DIR, else the nearest folder above the
// build holding the sample content, else the current folder.
std::filesystem::path SourceDir();

}  // namespace testsupport
