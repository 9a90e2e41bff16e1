#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/GameServerMgr.h"

namespace client {

// The server environment in force and the announced server type, for the
// scripts that pick the game server to log in to.
void RegisterGameServerMgrLua(engine::LuaState& state) {
    using QUpdater::GameServerMgr;
    using QUpdater::ServerType;
    // The enum's table first: the class then takes that table as its own.
    engine::LuaEnum<ServerType>(state, "QUpdater.GameServerMgr.ServerType")
        .Value("Official", ServerType::Official)
        .Value("IOSAppStorePreview", ServerType::IOSAppStorePreview)
        .Value("IOSAppStoreOfficial", ServerType::IOSAppStoreOfficial)
        .Value("LianYun", ServerType::LianYun)
        .Value("Guest", ServerType::Guest)
        .Value("PrivateServer", ServerType::PrivateServer)
        .Value("DTZFServer", ServerType::DTZFServer)
        .Value("MorvaneServer", ServerType::MorvaneServer)
        .Value("KzfServewr", ServerType::KzfServewr);
    engine::LuaClass<GameServerMgr>(state, "QUpdater.GameServerMgr")
        .StaticProperty("instance", [] { return &GameServerMgr::instance(); })
        .Property("serverEnvi", &GameServerMgr::serverEnvi)
        .Method("SetCurServerEnvi", &GameServerMgr::SetCurServerEnvi)
        .Method("IsTestServer", &GameServerMgr::IsTestServer)
        .Property("currentIP", &GameServerMgr::currentIP)
        .Property("currentPort", &GameServerMgr::currentPort)
        .Property("curIdipUrl", &GameServerMgr::curIdipUrl)
        .Property("cacheSvrDefaultValueChange", &GameServerMgr::cacheSvrDefaultValueChange)
        .Method("SetServerType", &GameServerMgr::SetServerType)
        .Property("serverType", &GameServerMgr::serverType)
        .Property("serverTypeStr", [](const GameServerMgr& m) { return m.serverTypeStr(); });
}

}  // namespace client
