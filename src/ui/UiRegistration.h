#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the user interface, for the composition root's one
// list of registrations.
void RegisterUiComponents();
// The classes of the user interface that the scripts see.
void RegisterUiScripts(engine::LuaState& state);

}  // namespace client
