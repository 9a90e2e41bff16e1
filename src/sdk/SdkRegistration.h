#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the platform SDK bridge, for the composition root's one
// list of registrations.
void RegisterSdkComponents();
// The classes of the platform SDK bridge that the scripts see.
void RegisterSdkScripts(engine::LuaState& state);

}  // namespace client
