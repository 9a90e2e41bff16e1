/*
 * Registers the server list with Lua as three classes: the single server, the environment that
 * groups servers, and the list object that scripts query. The two record types expose getters
 * only, and the methods that load the list are not registered, so scripts work on whatever the
 * native side has read.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/ServerCfg.h"

namespace client {

// The packaged server list, for the scripts' server pickers and log-in.
void RegisterServerCfgLua(engine::LuaState& state) {
    using QUpdater::ServerCfg;
    using QUpdater::ServerConfItem;
    using QUpdater::ServerEnviConf;
    engine::LuaClass<ServerConfItem>(state, "QUpdater.ServerCfg.ServerConfItem")
        .Property("ip", [](const ServerConfItem& i) { return i.ip; })
        .Property("port", [](const ServerConfItem& i) { return i.port; })
        .Property("plaforom", [](const ServerConfItem& i) { return i.plaforom; })
        .Property("idipUrl", [](const ServerConfItem& i) { return i.idipUrl; })
        .Property("showInEditor", [](const ServerConfItem& i) { return i.showInEditor; });
    // Each getter returns by value, so a script that alters gameServers changes its own copy and
    // not the list.
    engine::LuaClass<ServerEnviConf>(state, "")
        .Property("serverEnvi", [](const ServerEnviConf& c) { return c.serverEnvi; })
        .Property("name", [](const ServerEnviConf& c) { return c.name; })
        .Property("showInEditor", [](const ServerEnviConf& c) { return c.showInEditor; })
        .Property("group", [](const ServerEnviConf& c) { return c.group; })
        .Property("gameServers", [](const ServerEnviConf& c) { return c.gameServers; })
        .Property("updateServer", [](const ServerEnviConf& c) { return c.updateServer; });
    // Scripts get a pointer to the function-local static, which they must not delete.
    // GetDefaultServerCfg can switch the current environment when called from a script too.
    engine::LuaClass<ServerCfg>(state, "QUpdater.ServerCfg")
        .StaticProperty("instance", [] { return &ServerCfg::instance(); })
        .Method("GetGameServerCfg", &ServerCfg::GetGameServerCfg)
        .Method("GetDefaultServerCfg", &ServerCfg::GetDefaultServerCfg)
        .Method("GetGameServerCfgList", &ServerCfg::GetGameServerCfgList)
        .Method("GetUpdateServerCfg", &ServerCfg::GetUpdateServerCfg)
        .Method("WalkGameServerCfg", &ServerCfg::WalkGameServerCfg);
}

}  // namespace client
