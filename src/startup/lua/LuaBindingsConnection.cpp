/*
 * Registers the login and game connection classes with a Lua state, through functions declared
 * here because the shared header leaves them out.
 */
#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterLoginMgrLua(engine::LuaState& state);       // net/socket/LoginMgrLua.cpp
void RegisterClientNetLua(engine::LuaState& state);      // net/socket/ClientNetLua.cpp
void RegisterGameServerMgrLua(engine::LuaState& state);  // update/GameServerMgrLua.cpp

void RegisterConnectionBindings(engine::LuaState& state) {
    RegisterLoginMgrLua(state);
    RegisterClientNetLua(state);
    RegisterGameServerMgrLua(state);
}

}  // namespace client
