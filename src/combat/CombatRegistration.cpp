#include "combat/CombatRegistration.h"

#include "combat/hit/BulletCurve.h"
#include "combat/hit/NormalBullet.h"
#include "engine/script/LuaState.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterColliderManagerLua(engine::LuaState& state);
void RegisterMyInfoMgrLua(engine::LuaState& state);
void RegisterClassicRoomMgrLua(engine::LuaState& state);
void RegisterSeatManagerLua(engine::LuaState& state);
void RegisterFactorMgrLua(engine::LuaState& state);
void RegisterSoldierMgrLua(engine::LuaState& state);
void RegisterAttackCommanderLua(engine::LuaState& state);
void RegisterWeaponAniLua(engine::LuaState& state);

void RegisterCombatComponents() {
    NormalBullet::RegisterType();
    BulletCurve::RegisterType();
    BulletPowerCtrler::RegisterType();
}

void RegisterCombatScripts(engine::LuaState& state) {
    RegisterColliderManagerLua(state);
    RegisterMyInfoMgrLua(state);
    RegisterClassicRoomMgrLua(state);
    RegisterSeatManagerLua(state);
    RegisterFactorMgrLua(state);
    RegisterSoldierMgrLua(state);
    RegisterAttackCommanderLua(state);
    RegisterWeaponAniLua(state);
}

}  // namespace client
