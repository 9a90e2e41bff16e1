#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// The victims the scripts hand back: a victim list as events carry it, or
// an array of victims; anything else kills nothing (logged).
std::vector<Victim> VictimsOf(const engine::Value& value, const char* method) {
    if (auto list = Victim::ListFromValue(value)) return *list;
    GameLogger::LogError(std::string("MonsterMgr ") + method + ": not a list of victims");
    return {};
}
}  // namespace

// The fish manager's creations, kills and announcements for the scripts,
// on MonsterMgr.instance (with the registry's members).
void RegisterMonsterMgrLua(engine::LuaState& state) {
    using engine::Value;
    engine::LuaClass<MonsterMgr>(state, "MonsterMgr")
        .Base<ZQSystem::ZQMonsterMgr>()
        .StaticProperty("instance", [] { return &MonsterMgr::instance(); })
        .Constant("kFishTagOffsetInClassic", static_cast<std::int32_t>(MonsterMgr::kFishTagOffsetInClassic))
        .Method("Init", [](MonsterMgr& m) { m.Init(); })
        .Method("Update", [](MonsterMgr& m) { m.Update(); })
        .Method("CreateMonster", [](MonsterMgr& m, std::int32_t guid, std::int32_t id,
                                    std::int32_t pathId) { return m.CreateMonster(guid, id, pathId); })
        .Method("CreateTherionCallMonster",
                [](MonsterMgr& m, std::int32_t id, std::int32_t pathId) {
                    return m.CreateTherionCallMonster(id, pathId);
                })
        .Method("CreateScatterMonster",
                [](MonsterMgr& m, std::int32_t guid, std::int32_t id, std::int32_t pathType, float angle,
                   float speed, float size, float rx, float ry, float rz, float px, float py, float pz) {
                    return m.CreateScatterMonster(guid, id, pathType, angle, speed, size, {rx, ry, rz},
                                                  {px, py, pz});
                })
        .Method("CacheMonster", [](MonsterMgr& m, std::int32_t templateId,
                                   ZQSystem::ZQMonsterUnit* unit) { m.CacheMonster(templateId, unit); })
        .Method("KillMonster", [](MonsterMgr& m, std::int32_t guid, std::int32_t chair,
                                  Victim victim) { m.KillMonster(guid, chair, victim); })
        .Method("KillMonsters",
                [](MonsterMgr& m, Value victims) { m.KillMonsters(VictimsOf(victims, "KillMonsters")); })
        .Method("KillMonsterByVictim", [](MonsterMgr& m, Victim victim) { m.KillMonsterByVictim(victim); })
        .Method("KillAllMonstersInScreen", [](MonsterMgr& m) { m.KillAllMonstersInScreen(); })
        .Method("RemoveMonster",
                [](MonsterMgr& m, double guid) { m.RemoveMonster(static_cast<std::int64_t>(guid)); })
        .Method("RemoveDirect", [](MonsterMgr& m, std::int32_t guid) { m.RemoveDirect(guid); })
        .Method("OnDeathAniDone", [](MonsterMgr& m, MonsterUnit* unit) { m.OnDeathAniDone(unit); })
        .Method("OnFishNet",
                [](MonsterMgr& m, std::int32_t netType, std::int32_t chair, std::int32_t factor,
                   Value victims) { m.OnFishNet(netType, chair, factor, VictimsOf(victims, "OnFishNet")); })
        .Method("isSignFish", [](const MonsterMgr& m, std::int32_t id) { return m.isSignFish(id); })
        .Method("ClearAllSignObj", [](MonsterMgr& m) { m.ClearAllSignObj(); });
}

}  // namespace client
