#include "effects/EffectsRegistration.h"

#include "effects/LoopMove.h"
#include "effects/particles/ParticleRenderAdjustMono.h"
#include "effects/particles/ParticleTimer.h"
#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterFpsLua(engine::LuaState& state);
void RegisterZQAudioMgrLua(engine::LuaState& state);
void RegisterParticleManagerLua(engine::LuaState& state);

void RegisterEffectsComponents() {
    LoopMove::RegisterType();
    ParticleTimer::RegisterType();
    ParticleRenderAdjustMono::RegisterType();
}

void RegisterEffectsScripts(engine::LuaState& state) {
    RegisterFpsLua(state);
    RegisterZQAudioMgrLua(state);
    RegisterParticleManagerLua(state);
}

}  // namespace client
