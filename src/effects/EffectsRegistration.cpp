#include "effects/EffectsRegistration.h"

#include "effects/LoopMove.h"
#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterFpsLua(engine::LuaState& state);

void RegisterEffectsComponents() {
    LoopMove::RegisterType();
}

void RegisterEffectsScripts(engine::LuaState& state) {
    RegisterFpsLua(state);
}

}  // namespace client
