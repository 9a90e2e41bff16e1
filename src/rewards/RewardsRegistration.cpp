#include "rewards/RewardsRegistration.h"

#include "foundation/util/ReflectUtil.h"
#include "rewards/FlyCoinConfig.h"

namespace client {

// No components; the types known by name.
void RegisterRewardsComponents() {
    ReflectUtil::RegisterType<FlyCoinCfgItem, ConfigItem>("FlyCoinCfgItem");
}

void RegisterRewardsScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
