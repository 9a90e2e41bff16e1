/*
 * Exposes the shared MonsterMgr to Lua through a chain of small lambdas, each of which turns
 * script arguments into C++ types and forwards them to one member of the manager. Victim lists
 * take one route: they arrive as a generic Value and pass through VictimsOf, so a wrong argument
 * ends as an empty list and not as a failed call. No state is kept here; whatever a call changes
 * lives in the manager behind MonsterMgr.instance.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/PointValue.h"

namespace client {

namespace {
// The victims the scripts hand back: a victim list as events carry it, or
// an array of victims; anything else kills nothing (logged).
std::vector<Victim> VictimsOf(const engine::Value& value, const char* method) {
    if (auto list = Victim::ListFromValue(value)) return *list;
    // The method name goes into the log so that a bad argument can be traced to the binding it
    // came through. The empty vector then makes loops over the victims run zero times, so
    // OnSpecialFishDie, for one, answers 0.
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
                    // The six trailing floats are packed in the order given, rx, ry, rz into the
                    // first vector and px, py, pz into the second, so a script has to pass all
                    // twelve arguments in exactly this order.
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
        .Method("OnSpecialFishDie",
                [](MonsterMgr& m, Value victims) {
                    // The 64-bit sum reaches the script as a double, which holds whole numbers
                    // exactly up to 2^53 (9007199254740992); a larger sum would be rounded.
                    return static_cast<double>(m.OnSpecialFishDie(VictimsOf(victims, "OnSpecialFishDie")));
                })
        .Method("OnBlackHoleFishNet",
                [](MonsterMgr& m, Value victims, Value centre) {
                    // A centre that cannot be read as a point becomes the zero vector, so the call
                    // still goes through and the victims are handled around the origin.
                    m.OnBlackHoleFishNet(VictimsOf(victims, "OnBlackHoleFishNet"),
                                         PointValue::From(centre).value_or(engine::Vector3::zero));
                })
        .Method("OnBlackHoleDispear",
                [](MonsterMgr& m, Value victims) { m.OnBlackHoleDispear(VictimsOf(victims, "OnBlackHoleDispear")); })
        .Method("OnOctopusBonus", [](MonsterMgr& m, Value info) { m.OnOctopusBonus(info); })
        .Method("SetMonsterFrozenState",
                [](MonsterMgr& m, double guid, bool frozen) {
                    // The guid arrives as a double and the cast cuts off any fraction, so 12.0 and
                    // 12.7 both name fish 12. A value outside the 64-bit range has no defined
                    // result.
                    m.SetMonsterFrozenState(static_cast<std::int64_t>(guid), frozen);
                })
        .Method("CleanMonsterWhenStoryBegin", [](MonsterMgr& m) { m.CleanMonsterWhenStoryBegin(); })
        .Method("MonsterTransfer",
                [](MonsterMgr& m, std::int32_t oldGuid, std::int32_t newId, std::int32_t newGuid, std::string text,
                   float value) { m.MonsterTransfer(oldGuid, newId, newGuid, text, value); })
        .Method("GetMonsterUnitListByColliderTransArray",
                [](MonsterMgr& m, std::vector<engine::Transform*> nodes, std::string tag) {
                    // The pointer refers to this lambda's own copy of the tag, which is valid only
                    // for the length of the call.
                    return m.GetMonsterUnitListByColliderTransArray(nodes, &tag);
                })
        .Method("GetMonsterUnitArrayByColliderTransArray",
                [](MonsterMgr& m, std::vector<engine::Transform*> nodes) {
                    return m.GetMonsterUnitArrayByColliderTransArray(nodes);
                })
        .Method("SelectFishListByScoreRange",
                [](MonsterMgr& m, std::int32_t target, std::int32_t ceiling, bool randomSkip) {
                    // The manager fills a vector given by the caller; a fresh one per call turns
                    // that into a plain return value for the script, with nothing left over from
                    // an earlier selection.
                    std::vector<MonsterUnit*> chosen;
                    m.SelectFishListByScoreRange(target, ceiling, randomSkip, &chosen);
                    return chosen;
                })
        .Method("RefreshSignFish", [](MonsterMgr& m, std::vector<std::int32_t> ids) { m.RefreshSignFish(ids); })
        .Method("GetSignPoolObj", [](MonsterMgr& m, engine::Transform* node) { return m.GetSignPoolObj(node); })
        .Method("PushBackSignObj", [](MonsterMgr& m, engine::SceneObject* mark) { m.PushBackSignObj(mark); })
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
