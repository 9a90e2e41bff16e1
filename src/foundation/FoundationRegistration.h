#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the foundation, for the composition root's one
// list of registrations.
void RegisterFoundationComponents();
// The classes of the foundation that the scripts see.
void RegisterFoundationScripts(engine::LuaState& state);

}  // namespace client
