#include "rewards/RewardsRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"
#include "rewards/FlyCoinConfig.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state);

// No components; the types known by name.
void RegisterRewardsComponents() {
    ReflectUtil::RegisterType<FlyCoinCfgItem, ConfigItem>("FlyCoinCfgItem");
}

void RegisterRewardsScripts(engine::LuaState& state) {
    RegisterSpecialMonsterDieLogicLua(state);
}

}  // namespace client
