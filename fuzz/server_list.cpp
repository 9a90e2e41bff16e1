// The server list file (serverconfig.xml, stored as sv_cfg.xml) as the
// update reads it from the package: parsed, then every environment looked up.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/log/GameLogger.h"
#include "update/ServerCfg.h"

using client::QUpdater::ServerCfg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (client::GameLogger::s_logToggleArr.fill(false), true);
    (void)quiet;
    ServerCfg& cfg = ServerCfg::instance();
    cfg.OnReadServerConfComplete(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& envi : cfg.GetGameServerCfgList()) (void)envi;
    for (int platform = 0; platform < 3; ++platform)
        for (int envi = 59; envi <= 64; ++envi) cfg.GetGameServerCfg(platform, envi);
    cfg.GetDefaultServerCfg();
    return 0;
}
