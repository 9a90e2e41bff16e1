#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/GameServerMgr.h"

namespace client {

// The server environment in force, for the scripts that pick the game
// server to log in to.
void RegisterGameServerMgrLua(engine::LuaState& state) {
    using QUpdater::GameServerMgr;
    engine::LuaClass<GameServerMgr>(state, "GameServerMgr")
        .StaticProperty("instance", [] { return &GameServerMgr::instance(); })
        .Method("serverEnvi", &GameServerMgr::serverEnvi)
        .Method("IsTestServer", &GameServerMgr::IsTestServer)
        .Method("currentIP", &GameServerMgr::currentIP)
        .Method("currentPort", &GameServerMgr::currentPort)
        .Method("curIdipUrl", &GameServerMgr::curIdipUrl);
}

}  // namespace client
