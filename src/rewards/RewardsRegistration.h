#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The template component types of special deaths and rewards, for the composition root's one
// list of registrations.
void RegisterRewardsComponents();
// The classes of special deaths and rewards that the scripts see.
void RegisterRewardsScripts(engine::LuaState& state);

}  // namespace client
