// Feeds arbitrary bytes to the update installer's extraction as a
// downloaded package, and checks that whatever it accepts lands below the
// target folder and that a refused archive leaves the folder untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ZipExtractor.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        char pattern[] = "/tmp/fishfuzzarchive.XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        return fs::path(pattern);
    }();
    const fs::path target = root / "target";
    const fs::path archive = root / "in.zip";
    std::error_code ec;
    fs::remove_all(target, ec);
    fs::create_directories(target);
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bool accepted = true;
    try {
        engine::ZipExtractor x(target.string());
        x.Extract(archive.string());
        x.Commit();
    } catch (const engine::ZipExtractError&) {
        accepted = false;
    }
    // Nothing besides the archive and the target below the root.
    for (const auto& e : fs::directory_iterator(root))
        if (e.path() != target && e.path() != archive) std::abort();
    for (const auto& e : fs::recursive_directory_iterator(target)) {
        if (e.is_symlink()) std::abort();
        if (!accepted) std::abort();
        if (e.path().filename() == engine::ZipExtractor::kStagingName) std::abort();
    }
    return 0;
}
