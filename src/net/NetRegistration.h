#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of networking, for the composition root's one
// list of registrations.
void RegisterNetComponents();
// The classes of networking that the scripts see.
void RegisterNetScripts(engine::LuaState& state);

}  // namespace client
