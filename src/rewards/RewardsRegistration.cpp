#include "rewards/RewardsRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "rewards/coins/FlyCoinConfig.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state);
void RegisterFlyCoinMgrLua(engine::LuaState& state);

void RegisterRewardsComponents() {
    FlyCoinAnimate::RegisterType();
    ReflectUtil::RegisterType<FlyCoinConfigItem, ConfigItem>("FlyCoinConfigItem");
}

void RegisterRewardsScripts(engine::LuaState& state) {
    RegisterSpecialMonsterDieLogicLua(state);
    RegisterFlyCoinMgrLua(state);
}

}  // namespace client
