#include "effects/EffectsRegistration.h"

#include "effects/LoopMove.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterFpsLua(engine::LuaState& state);

void RegisterEffectsComponents() {
    LoopMove::RegisterType();
    // Its names come with the component's registration.
    ReflectUtil::RegisterEnumType("LoopMoveType", std::type_index(typeid(LoopMoveType)));
}

void RegisterEffectsScripts(engine::LuaState& state) {
    RegisterFpsLua(state);
}

}  // namespace client
