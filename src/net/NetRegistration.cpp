/*
 * Makes networking known by name to reflection and to the scripts. One function registers the
 * NetState enum with ReflectUtil; the other opens the sproto core on the raw Lua state, then hands
 * the same LuaState to the binding function of each class.
 */
#include "net/NetRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"
#include "net/socket/NetState.h"
#include "net/sproto/SprotoCoreLua.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterNetworkManagerLua(engine::LuaState& state);
void RegisterHttpRequestLua(engine::LuaState& state);
void RegisterFeedBackLogicLua(engine::LuaState& state);
void RegisterLoginMgrLua(engine::LuaState& state);
void RegisterClientNetLua(engine::LuaState& state);

// No components; the types and enums known by name.
void RegisterNetComponents() {
    // The strings are written out by hand, so an enumerator added to NetState stays out of this
    // table until it is listed here too.
    ReflectUtil::RegisterEnum<NetState>("NetState", {{"ConnectStart", NetState::ConnectStart},
                                                     {"ConnectSuccess", NetState::ConnectSuccess},
                                                     {"ConnectFail", NetState::ConnectFail},
                                                     {"Disconnect", NetState::Disconnect},
                                                     {"ResendStart", NetState::ResendStart},
                                                     {"ResendSuccess", NetState::ResendSuccess},
                                                     {"ResendFail", NetState::ResendFail},
                                                     {"Error", NetState::Error}});
}

void RegisterNetScripts(engine::LuaState& state) {
    OpenSprotoCore(state.L());
    // These functions are declared by hand above, so a parameter list that stops matching its
    // definition fails at link time.
    RegisterNetworkManagerLua(state);
    RegisterHttpRequestLua(state);
    RegisterFeedBackLogicLua(state);
    RegisterLoginMgrLua(state);
    RegisterClientNetLua(state);
}

}  // namespace client
