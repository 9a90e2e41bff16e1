#include "rewards/RewardsRegistration.h"

#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state);

void RegisterRewardsComponents() {}

void RegisterRewardsScripts(engine::LuaState& state) {
    RegisterSpecialMonsterDieLogicLua(state);
}

}  // namespace client
