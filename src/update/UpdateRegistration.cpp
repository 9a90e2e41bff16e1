#include "update/UpdateRegistration.h"

#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterGameServerMgrLua(engine::LuaState& state);

void RegisterUpdateComponents() {}

void RegisterUpdateScripts(engine::LuaState& state) {
    RegisterGameServerMgrLua(state);
}

}  // namespace client
