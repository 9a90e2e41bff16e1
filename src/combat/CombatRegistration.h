#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of combat, for the composition root's one
// list of registrations.
void RegisterCombatComponents();
// The classes of combat that the scripts see.
void RegisterCombatScripts(engine::LuaState& state);

}  // namespace client
