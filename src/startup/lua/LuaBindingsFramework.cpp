#include "startup/lua/LuaBindings.h"

namespace client {

// Behaviours, relays and the facade.
void RegisterBaseLua(engine::LuaState& state);
void RegisterMainLua(engine::LuaState& state);
void RegisterAppFacadeLua(engine::LuaState& state);
void RegisterDestroySelfByTimeLua(engine::LuaState& state);
void RegisterAnimationEventReceiveLua(engine::LuaState& state);
void RegisterMonoFunCallBackLua(engine::LuaState& state);

void RegisterFrameworkBindings(engine::LuaState& state) {
    RegisterBaseLua(state);  // before the classes that derive from it
    RegisterMainLua(state);
    RegisterAppFacadeLua(state);
    RegisterDestroySelfByTimeLua(state);
    RegisterAnimationEventReceiveLua(state);
    RegisterMonoFunCallBackLua(state);
}

}  // namespace client
