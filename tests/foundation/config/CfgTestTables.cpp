/*
 * Finds sample configuration tables in the source tree and reads them whole, so that a
 * ScopedTables can serve one under its own name.
 */
#include "CfgTestTables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/Paths.h"

namespace cfgtest {

std::string SamplePath(const std::string& folder, const std::string& name) {
    return (testsupport::SourceDir() / "resources/sample/config" / folder / (name + ".xml")).string();
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Throwing names the path, where an empty text would look like an empty table.
    if (!in) throw std::runtime_error("missing test file " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ScopedTables::EssentialFromSample(const std::string& name) {
    Essential(name, ReadText(SamplePath("essentialconfig", name)));
}

}  // namespace cfgtest
