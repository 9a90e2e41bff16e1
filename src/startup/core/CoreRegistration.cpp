/*
 * Gathers the start chain's registrations behind two calls, one for component types and one for
 * script classes. The component types register without a Lua state, while the script classes are
 * added to the state passed in.
 */
#include "startup/core/CoreRegistration.h"

#include "engine/script/LuaState.h"
#include "startup/core/Base.h"
#include "startup/core/LuaBehaviour.h"
#include "startup/core/Main.h"
#include "startup/core/PreventMultipleExecution.h"
#include "startup/core/Runner.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterBaseLua(engine::LuaState& state);
// These are declared by hand, not through headers, so a changed signature shows up at link time. A
// new script class needs both a declaration here and a call in RegisterCoreScripts.
void RegisterCommonTransferLua(engine::LuaState& state);
void RegisterUtilLua(engine::LuaState& state);
void RegisterMainLua(engine::LuaState& state);
void RegisterAppFacadeLua(engine::LuaState& state);
void RegisterLoadingResAfterFirstLoginLua(engine::LuaState& state);
void RegisterLuaBehaviourLua(engine::LuaState& state);
void RegisterLuaHelperLua(engine::LuaState& state);

void RegisterCoreComponents() {
    Base::RegisterType();
    LuaBehaviour::RegisterType();
    Main::RegisterType();
    PreventMultipleExecution::RegisterType();
    Runner::RegisterType();
}

void RegisterCoreScripts(engine::LuaState& state) {
    RegisterBaseLua(state);
    RegisterCommonTransferLua(state);
    RegisterUtilLua(state);
    RegisterMainLua(state);
    RegisterAppFacadeLua(state);
    RegisterLoadingResAfterFirstLoginLua(state);
    RegisterLuaBehaviourLua(state);
    RegisterLuaHelperLua(state);
}

}  // namespace client
