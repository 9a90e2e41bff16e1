#include "net/NetRegistration.h"

#include "engine/script/LuaState.h"
#include "net/sproto/SprotoCoreLua.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterNetworkManagerLua(engine::LuaState& state);
void RegisterHttpRequestLua(engine::LuaState& state);
void RegisterFeedBackLogicLua(engine::LuaState& state);
void RegisterLoginMgrLua(engine::LuaState& state);
void RegisterClientNetLua(engine::LuaState& state);

void RegisterNetComponents() {}

void RegisterNetScripts(engine::LuaState& state) {
    OpenSprotoCore(state.L());
    RegisterNetworkManagerLua(state);
    RegisterHttpRequestLua(state);
    RegisterFeedBackLogicLua(state);
    RegisterLoginMgrLua(state);
    RegisterClientNetLua(state);
}

}  // namespace client
