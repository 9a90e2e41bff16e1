#include "rewards/RewardsRegistration.h"

namespace client {

void RegisterRewardsComponents() {}

void RegisterRewardsScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
