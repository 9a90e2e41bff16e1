// The version file (ver_info.txt of the package, and the one the update
// writes to the persistent folder): whatever parses writes back and parses
// to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/log/GameLogger.h"
#include "update/VersionData.h"

using client::VersionData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (client::GameLogger::s_logToggleArr.fill(false), true);
    (void)quiet;
    auto d = VersionData::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!d) return 0;
    auto back = VersionData::Parse(d->ToJson());
    if (!back || back->ToJson() != d->ToJson()) std::abort();
    return 0;
}
