#include "update/GameServerMgr.h"

#include "update/ServerCfg.h"

namespace client::QUpdater {

GameServerMgr& GameServerMgr::instance() {
    static GameServerMgr s;
    return s;
}

std::optional<std::string> GameServerMgr::currentIP() const {
    auto item = ServerCfg::instance().GetGameServerCfg(0, serverEnvi_);
    return item ? std::optional<std::string>(item->ip) : std::nullopt;
}

std::optional<std::string> GameServerMgr::currentPort() const {
    auto item = ServerCfg::instance().GetGameServerCfg(0, serverEnvi_);
    return item ? std::optional<std::string>(item->port) : std::nullopt;
}

std::optional<std::string> GameServerMgr::curIdipUrl() const {
    auto item = ServerCfg::instance().GetGameServerCfg(0, serverEnvi_);
    return item ? std::optional<std::string>(item->idipUrl) : std::nullopt;
}

}  // namespace client::QUpdater
