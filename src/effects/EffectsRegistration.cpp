#include "effects/EffectsRegistration.h"

#include "effects/LoopMove.h"
#include "effects/particles/ParticleRenderAdjustMono.h"
#include "effects/particles/ParticleTimer.h"
#include "effects/scene/RavoCoinParticle.h"
#include "effects/scene/RavoEffPool.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterFpsLua(engine::LuaState& state);
void RegisterZQAudioMgrLua(engine::LuaState& state);
void RegisterParticleManagerLua(engine::LuaState& state);
void RegisterShakeCameraLua(engine::LuaState& state);

void RegisterEffectsComponents() {
    LoopMove::RegisterType();
    ParticleTimer::RegisterType();
    ParticleRenderAdjustMono::RegisterType();
    RavoEffPool::RegisterType();
    ravo_AutoDestructPoolObj::RegisterType();
    RavoCoinParticle::RegisterType();
    // Its names come with the component's registration.
    ReflectUtil::RegisterEnumType("LoopMoveType", std::type_index(typeid(LoopMoveType)));
}

void RegisterEffectsScripts(engine::LuaState& state) {
    RegisterFpsLua(state);
    RegisterZQAudioMgrLua(state);
    RegisterParticleManagerLua(state);
    RegisterShakeCameraLua(state);
}

}  // namespace client
