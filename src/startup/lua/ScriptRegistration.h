#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of the script bridge, for the composition root's one
// list of registrations.
void RegisterScriptBridgeComponents();
// The classes of the script bridge that the scripts see.
void RegisterScriptBridgeScripts(engine::LuaState& state);

}  // namespace client
