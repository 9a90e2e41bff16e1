/*
 * Chains two reads: the server configuration first, then the settings, whose reader receives the
 * caller's callback.
 */
#include "startup/core/StartupCfgReader.h"

#include "startup/res/ParamMgr.h"
#include "update/ServerCfg.h"

namespace client {

void StartupCfgReader::Init(std::function<void()> done) {
    QUpdater::ServerCfg::instance().Read(
        [done = std::move(done)]() mutable { ParamMgr::ReadFile(std::move(done)); });
}

}  // namespace client
