/*
 * Finds the build folder from the running executable, and the source tree from the environment or
 * by climbing up from that build folder.
 */
#include "support/Paths.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace testsupport {

fs::path BuildDir() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

fs::path SourceDir() {
    // An empty variable counts as unset.
    if (const char* s = std::getenv("FISH_SOURCE_DIR"); s && *s) return s;
    for (fs::path p = BuildDir(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "resources/sample/serverconfig.xml")) return p;
    return fs::current_path();
}

}  // namespace testsupport
