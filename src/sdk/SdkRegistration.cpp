#include "sdk/SdkRegistration.h"

#include "sdk/game/TimerEventMono.h"

namespace client {

void RegisterPlatformSdkMgrLua(engine::LuaState& state);
void RegisterAppMiscLua(engine::LuaState& state);

void RegisterSdkComponents() {
    TimerEventMono::RegisterType();
}

void RegisterSdkScripts(engine::LuaState& state) {
    RegisterPlatformSdkMgrLua(state);
    RegisterAppMiscLua(state);
}

}  // namespace client
