/*
 * Binds MonsterUnit to Lua as one chained class description. Data members are bound by pointer,
 * while the methods go through small lambdas that turn script arguments into the C++ types and
 * forward to the unit, so the behaviour itself stays in MonsterUnit. Only the move-done handler
 * needs real adaptation, because its script form and its C++ form take the value list differently.
 */
#include <tuple>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterUnit.h"

namespace client {

// The fish on the table: its life state, hits, death and transfer.
// Directions cross as three numbers.
void RegisterMonsterUnitLua(engine::LuaState& state) {
    engine::LuaClass<MonsterUnit>(state, "MonsterUnit")
        .Base<ZQSystem::ZQMonsterUnit>()
        .Property("bodySize", &MonsterUnit::bodySize)
        .Property("pathId", &MonsterUnit::pathId)
        .Property("prefabId", &MonsterUnit::prefabId)
        .Property("monsterState", &MonsterUnit::monsterState)
        .Property("Frozen", &MonsterUnit::Frozen)
        .Property("isHitWeakPoint", &MonsterUnit::isHitWeakPoint)
        .Property("cacheVictim", &MonsterUnit::cacheVictim)
        .Method("HitedBulletDir",
                [](const MonsterUnit& u) {
                    // Returns copies of the three components, so arithmetic on them in a script
                    // leaves the unit's stored direction unchanged.
                    return std::make_tuple(u.HitedBulletDir.x, u.HitedBulletDir.y, u.HitedBulletDir.z);
                })
        .Method("PlayHted",
                [](MonsterUnit& u, float x, float y, float z) {
                    // The x, y, z order matches what HitedBulletDir returns, so a script can pass
                    // that result straight on.
                    u.PlayHted({x, y, z});
                })
        .Method("PlayHited",
                [](MonsterUnit& u, float x, float y, float z) {
                    u.PlayHited({x, y, z});
                })
        .Method("PlayLightAnim", [](MonsterUnit& u) { u.PlayLightAnim(); })
        .Method("AddHitedCnt", [](MonsterUnit& u, std::int32_t chair) { u.AddHitedCnt(chair); })
        .Method("DisableMovement", [](MonsterUnit& u, bool disable) { u.DisableMovement(disable); })
        .Method("DisableCollider", [](MonsterUnit& u) { u.DisableCollider(); })
        .Method("ToDead", [](MonsterUnit& u) { u.ToDead(); })
        .Method("IsNormalState", [](const MonsterUnit& u) { return u.IsNormalState(); })
        .Method("Die", [](MonsterUnit& u, std::int32_t chair) { u.Die(chair); })
        .Method("ProcessBornEffect", [](MonsterUnit& u) { u.ProcessBornEffect(); })
        .Method("SetAIAndPath",
                [](MonsterUnit& u, std::string tree, std::string path) { return u.SetAIAndPath(tree, path); })
        .Method("MonsterTransfer",
                [](MonsterUnit& u, std::int32_t newId, std::int32_t newGuid, std::string text, float value) {
                    u.MonsterTransfer(newId, newGuid, text, value);
                })
        .Method("CheckIfSigned", [](MonsterUnit& u) { u.CheckIfSigned(); })
        .Method("PushBackSignUi", [](MonsterUnit& u) { u.PushBackSignUi(); })
        .Method("SetMoveDoneHandler",
                [](MonsterUnit& u, std::function<void(MonsterUnit*, engine::ValueList)> handler,
                   std::optional<std::vector<engine::Value>> values) {
                    // An empty handler must be caught before the wrapping below: the wrapper
                    // lambda would make a non-empty std::function around it, and the unit would
                    // then fail when calling it instead of seeing that no handler is set.
                    if (!handler) {
                        u.SetMoveDoneHandler(nullptr, {});
                        return;
                    }
                    // The handler is captured by value because it has to outlive this call. Values
                    // left out by the script become an empty list, so the handler still receives a
                    // list.
                    u.SetMoveDoneHandler(
                        [handler](MonsterUnit* unit, const engine::ValueList& v) { handler(unit, v); },
                        values.value_or(engine::ValueList{}));
                });
}

}  // namespace client
