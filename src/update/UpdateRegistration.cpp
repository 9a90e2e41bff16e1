/*
 * Registers the hot update's script classes by passing one Lua state to each class's own register
 * function in turn. Those functions are declared here by hand, so a new script class needs both a
 * declaration and a call, and a changed signature must be repeated here.
 */
#include "update/UpdateRegistration.h"

#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterGameServerMgrLua(engine::LuaState& state);
void RegisterServerCfgLua(engine::LuaState& state);
void RegisterVersionMgrLua(engine::LuaState& state);
void RegisterGuestDataLua(engine::LuaState& state);
void RegisterUpdateUiMainLua(engine::LuaState& state);
void RegisterIpWidgetLua(engine::LuaState& state);
void RegisterModuleDownloadSystemLua(engine::LuaState& state);

void RegisterUpdateComponents() {}

void RegisterUpdateScripts(engine::LuaState& state) {
    RegisterServerCfgLua(state);
    RegisterGameServerMgrLua(state);
    RegisterVersionMgrLua(state);
    RegisterGuestDataLua(state);
    RegisterUpdateUiMainLua(state);
    RegisterIpWidgetLua(state);
    RegisterModuleDownloadSystemLua(state);
}

}  // namespace client
