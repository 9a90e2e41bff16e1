#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the fish world, for the composition root's one
// list of registrations.
void RegisterFishComponents();
// The classes of the fish world that the scripts see.
void RegisterFishScripts(engine::LuaState& state);

}  // namespace client
