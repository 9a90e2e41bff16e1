/*
 * Gathers the script bridge's registrations in two separate steps: component types for templates,
 * which need no Lua state, and script classes, which go into the state passed in.
 */
#include "startup/lua/ScriptRegistration.h"

#include "engine/script/LuaState.h"
#include "startup/lua/CallLuaBehaviour.h"
#include "startup/lua/LuaClient.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterAppConstLua(engine::LuaState& state);
void RegisterByteBufferLua(engine::LuaState& state);

void RegisterScriptBridgeComponents() {
    LuaClient::RegisterType();
    CallLuaBehaviour::RegisterType();
}

void RegisterScriptBridgeScripts(engine::LuaState& state) {
    RegisterAppConstLua(state);
    RegisterByteBufferLua(state);
}

}  // namespace client
