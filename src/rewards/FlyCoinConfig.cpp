/*
 * Owns the process-wide coin-flight table, which stays null until LoadTable builds it.
 */
#include "rewards/FlyCoinConfig.h"

namespace client {

FlyCoinConfig& FlyCoinConfig::instance() {
    static FlyCoinConfig s;
    return s;
}

void FlyCoinConfig::LoadTable() {
    m_cfgFile = std::make_unique<ConfigFile<FlyCoinCfgItem>>(kTableName, true);
}

}  // namespace client
