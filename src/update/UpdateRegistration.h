#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the hot update, for the composition root's one
// list of registrations.
void RegisterUpdateComponents();
// The classes of the hot update that the scripts see.
void RegisterUpdateScripts(engine::LuaState& state);

}  // namespace client
