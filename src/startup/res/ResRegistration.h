#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the resources layer, for the composition root's one
// list of registrations.
void RegisterResourcesComponents();
// The classes of the resources layer that the scripts see.
void RegisterResourcesScripts(engine::LuaState& state);

}  // namespace client
