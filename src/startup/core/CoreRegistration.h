#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the start chain, for the composition root's one
// list of registrations.
void RegisterCoreComponents();
// The classes of the start chain that the scripts see.
void RegisterCoreScripts(engine::LuaState& state);

}  // namespace client
