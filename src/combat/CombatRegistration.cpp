#include "combat/CombatRegistration.h"

namespace client {

void RegisterCombatComponents() {}

void RegisterCombatScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
