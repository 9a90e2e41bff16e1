/*
 * Gathers the registrations of the rewards code behind two calls, so that the caller needs no
 * knowledge of the single classes. One call registers types by name for later creation, the other
 * binds classes into a Lua state. A new class has to be added to the matching list here to be
 * found.
 */
#include "rewards/RewardsRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"
#include "rewards/coins/AniEventScrollNum.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/NumberAccumulateAniCtrl.h"
#include "rewards/coins/NumberRollAniCtrl.h"
#include "rewards/coins/NumberRollCtrl.h"
#include "rewards/coins/RollNumEff.h"
#include "rewards/coins/TweenScoreRoll.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state);
// These declarations must match the definitions in name, namespace and parameters, or linking
// fails.
void RegisterFlyCoinMgrLua(engine::LuaState& state);
void RegisterRollNumEffLua(engine::LuaState& state);
void RegisterAniEventScrollNumLua(engine::LuaState& state);
void RegisterNumberAccumulateAniCtrlLua(engine::LuaState& state);
void RegisterNumberRollAniCtrlLua(engine::LuaState& state);
void RegisterNumberRollCtrlLua(engine::LuaState& state);
void RegisterBigAwardLuaQueryLua(engine::LuaState& state);

void RegisterRewardsComponents() {
    FlyCoinAnimate::RegisterType();
    // A configuration row, registered through ReflectUtil with its base ConfigItem.
    ReflectUtil::RegisterType<FlyCoinConfigItem, ConfigItem>("FlyCoinConfigItem");
    RollNumEff::RegisterType();
    AniEventScrollNum::RegisterType();
    NumberAccumulateAniCtrl::RegisterType();
    TweenScoreRoll::RegisterType();
    NumberRollAniCtrl::RegisterType();
    NumberRollCtrl::RegisterType();
}

// The bindings go into the state passed in.
void RegisterRewardsScripts(engine::LuaState& state) {
    RegisterSpecialMonsterDieLogicLua(state);
    RegisterFlyCoinMgrLua(state);
    RegisterRollNumEffLua(state);
    RegisterAniEventScrollNumLua(state);
    RegisterNumberAccumulateAniCtrlLua(state);
    RegisterNumberRollAniCtrlLua(state);
    RegisterNumberRollCtrlLua(state);
    RegisterBigAwardLuaQueryLua(state);
}

}  // namespace client
