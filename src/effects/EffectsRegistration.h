#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of effects and audio, for the composition root's one
// list of registrations.
void RegisterEffectsComponents();
// The classes of effects and audio that the scripts see.
void RegisterEffectsScripts(engine::LuaState& state);

}  // namespace client
