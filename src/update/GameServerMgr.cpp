/*
 * Holds the kind of server the client works with and looks up the server's address. SetServerType
 * turns a short text into a ServerType, falling back to the number stored in GData, and keeps the
 * text beside it. The address getters keep no copy: each call asks ServerCfg again with the
 * current serverEnvi_, so a change there shows at the next call.
 */
#include "update/GameServerMgr.h"

#include <charconv>

#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "update/ServerCfg.h"

namespace client::QUpdater {

std::string ServerTypeName(ServerType type) {
    switch (type) {
        case ServerType::Official:
            return "Official";
        case ServerType::IOSAppStorePreview:
            return "IOSAppStorePreview";
        case ServerType::IOSAppStoreOfficial:
            return "IOSAppStoreOfficial";
        case ServerType::LianYun:
            return "LianYun";
        case ServerType::Guest:
            return "Guest";
        case ServerType::PrivateServer:
            return "PrivateServer";
        case ServerType::DTZFServer:
            return "DTZFServer";
        case ServerType::MorvaneServer:
            return "MorvaneServer";
        case ServerType::KzfServewr:
            return "KzfServewr";
    }
    // Reached by a value without a case above, which can occur because StoredServerType casts
    // whatever number it parsed. Such a value is returned as its digits.
    return std::to_string(static_cast<std::int32_t>(type));
}

GameServerMgr& GameServerMgr::instance() {
    static GameServerMgr s;
    return s;
}

std::optional<std::string> GameServerMgr::currentIP() const {
    auto item = ServerCfg::instance().GetGameServerCfg(0, serverEnvi_);
    // No matching entry gives nullopt, which a caller can tell apart from an entry whose text is
    // empty.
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

namespace {
// The number the scripts stored; a text that is no number reads as Official.
ServerType StoredServerType() {
    const std::string text = GData::Get(GDataType::ServerType, "0");
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be a number that fits 32 bits: "7" is accepted, while "7a", " 7" and
    // "9999999999" give Official. The number itself is not compared with the known types.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return ServerType::Official;
    return static_cast<ServerType>(n);
}
}  // namespace

void GameServerMgr::SetServerType(const std::optional<std::string>& srvType) {
    // An absent text is kept as "", the same as an empty one. Neither matches a name below, so
    // both lead to the stored number.
    serverTypeStr_ = srvType.value_or("");
    const std::string& t = serverTypeStr_;
    // Matching is exact, including letter case: "guest" selects Guest, but "Guest" falls through
    // to the stored number like any unknown text. "iosview" and "lianyun_pre" share one type, so
    // only serverTypeStr_ still tells them apart.
    if (srvType && t == "iosview")
        serverType_ = ServerType::IOSAppStorePreview;
    else if (srvType && t == "guest")
        serverType_ = ServerType::Guest;
    else if (srvType && t == "lianyun")
        serverType_ = ServerType::LianYun;
    else if (srvType && t == "lianyun_pre")
        serverType_ = ServerType::IOSAppStorePreview;
    else if (srvType && t == "zf")
        serverType_ = ServerType::DTZFServer;
    else if (srvType && t == "mrv")
        serverType_ = ServerType::MorvaneServer;
    else if (srvType && t == "kzf")
        serverType_ = ServerType::KzfServewr;
    else
        serverType_ = StoredServerType();
    GameLogger::Log("SetServerType, srv_type: " + t + ",serverType:" + ServerTypeName(serverType_));
}

}  // namespace client::QUpdater
