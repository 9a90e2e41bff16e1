/*
 * Gives the Lua scripts the spawn manager's switch, its exempt fish kind and Init, all acting on
 * the one shared instance.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterSpawnMgr.h"

namespace client {

// The scripts switch spawning and name the one kind that still comes.
void RegisterMonsterSpawnMgrLua(engine::LuaState& state) {
    // The canSpawn property is bound with a getter alone, so scripts change the flag through
    // SetCanSpawn; canSpawnFishId is bound to the field itself.
    engine::LuaClass<MonsterSpawnMgr>(state, "MonsterSpawnMgr")
        .StaticProperty("instance", [] { return &MonsterSpawnMgr::instance(); })
        .Method("Init", [](MonsterSpawnMgr& m) { m.Init(); })
        .Method("SetCanSpawn", [](MonsterSpawnMgr& m, bool can) { m.SetCanSpawn(can); })
        .Method("CanSpawnFish", [](const MonsterSpawnMgr& m) { return m.CanSpawnFish(); })
        .Property("canSpawn", [](const MonsterSpawnMgr& m) { return m.canSpawn(); })
        .Property("canSpawnFishId", &MonsterSpawnMgr::canSpawnFishId);
}

}  // namespace client
