#include "foundation/FoundationRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/DestroySelfByTime.h"
#include "foundation/events/MonoFunCallBack.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterLocalizationMgrLua(engine::LuaState& state);
void RegisterI18NSLua(engine::LuaState& state);
void RegisterGameLoggerLua(engine::LuaState& state);
void RegisterEventDispatcherLua(engine::LuaState& state);
void RegisterDelayCallMgrLua(engine::LuaState& state);
void RegisterLoggerLua(engine::LuaState& state);
void RegisterDestroySelfByTimeLua(engine::LuaState& state);
void RegisterAnimationEventReceiveLua(engine::LuaState& state);
void RegisterMonoFunCallBackLua(engine::LuaState& state);

void RegisterFoundationComponents() {
    AnimationEventReceive::RegisterType();
    DestroySelfByTime::RegisterType();
    MonoFunCallBack::RegisterType();
}

void RegisterFoundationScripts(engine::LuaState& state) {
    RegisterLocalizationMgrLua(state);
    RegisterI18NSLua(state);
    RegisterGameLoggerLua(state);
    RegisterEventDispatcherLua(state);
    RegisterDelayCallMgrLua(state);
    RegisterLoggerLua(state);
    RegisterDestroySelfByTimeLua(state);
    RegisterAnimationEventReceiveLua(state);
    RegisterMonoFunCallBackLua(state);
}

}  // namespace client
