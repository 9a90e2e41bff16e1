#include "combat/CombatRegistration.h"

namespace client {

void RegisterMyInfoMgrLua(engine::LuaState& state);

void RegisterCombatComponents() {}

void RegisterCombatScripts(engine::LuaState& state) {
    RegisterMyInfoMgrLua(state);
}

}  // namespace client
