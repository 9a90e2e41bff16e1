/*
 * Exposes the fish manager to Lua as one class binding, with small lambdas that turn script
 * arguments into C++ calls. Guids arrive as Lua numbers and are cast to 64-bit integers before
 * they reach the registry. Update and ClearAllMonster go through virtual dispatch, so a derived
 * manager runs its own version, while KillMonster is pinned to the base. The binding keeps no
 * state of its own; the manager is handed in with every call.
 */
#include <lua.hpp>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterUnit.h"
#include "fish/world/ZQMonsterMgr.h"

namespace client {

// The registry of the fish on the table, its screen queries and its tree
// events, as the scripts call them on MonsterMgr.instance.
void RegisterZQMonsterMgrLua(engine::LuaState& state) {
    using engine::Value;
    using ZQSystem::ZQMonsterMgr;
    using ZQSystem::ZQMonsterUnit;
    // A guid parameter is a double, which holds whole numbers exactly up to 9007199254740992 (2 to
    // the power 53); the cast drops any fraction, so 12.0 becomes 12.
    engine::LuaClass<ZQMonsterMgr>(state, "ZQSystem.ZQMonsterMgr")
        .Method("Update", [](ZQMonsterMgr& m) { m.Update(); })
        .Method("KillMonster",
                [](ZQMonsterMgr& m, double guid) {
                    // The qualified name turns virtual dispatch off: called on a derived manager,
                    // this still runs the base version, which forgets the guid, and skips any
                    // override.
                    m.ZQMonsterMgr::KillMonster(static_cast<std::int64_t>(guid));
                })
        .Method("ClearAllMonster", [](ZQMonsterMgr& m) { m.ClearAllMonster(); })
        .Method("GetMonsterUnitByGuid",
                [](const ZQMonsterMgr& m, double guid) {
                    return m.GetMonsterUnitByGuid(static_cast<std::int64_t>(guid));
                })
        .Method("WalkMonsterDic",
                [](ZQMonsterMgr& m, std::function<void(ZQMonsterUnit*)> action) { m.WalkMonsterDic(action); })
        .Method("GetAllMonsterInScreen", [](const ZQMonsterMgr& m) { return m.GetAllMonsterInScreen(); })
        .Method("GetOneMonsterInScreen", [](const ZQMonsterMgr& m) { return m.GetOneMonsterInScreen(); })
        .Method("GetRandomOneMonsterInScreen",
                [](const ZQMonsterMgr& m) { return m.GetRandomOneMonsterInScreen(); })
        .Method("GetOneRandomAudioMonsterInScreen",
                [](const ZQMonsterMgr& m) { return m.GetOneRandomAudioMonsterInScreen(); })
        .Method("GetOneRandomAudioMonsterInScreenBossPriority",
                [](const ZQMonsterMgr& m) { return m.GetOneRandomAudioMonsterInScreenBossPriority(); })
        .Method("GetMonsterCount", [](const ZQMonsterMgr& m) { return m.GetMonsterCount(); })
        .Method("GetMonsterCountInScreen", [](const ZQMonsterMgr& m) { return m.GetMonsterCountInScreen(); })
        .Method("SendEvent2Bt",
                [](ZQMonsterMgr& m, double guid, std::string name) {
                    m.SendEvent2Bt(static_cast<std::int64_t>(guid), name);
                })
        .Method("SendEvent2Bt", [](ZQMonsterMgr& m, double guid, std::string name,
                                   Value a) { m.SendEvent2Bt(static_cast<std::int64_t>(guid), name, a); })
        .Method("SendEvent2Bt", [](ZQMonsterMgr& m, double guid, std::string name, Value a,
                                   Value b) { m.SendEvent2Bt(static_cast<std::int64_t>(guid), name, a, b); })
        .Method("SendEvent2Bt",
                [](ZQMonsterMgr& m, double guid, std::string name, Value a, Value b, Value c) {
                    // Three values is the largest form bound; it mirrors the longest C++ overload,
                    // so a longer event needs a new overload in the manager as well as an entry
                    // here.
                    m.SendEvent2Bt(static_cast<std::int64_t>(guid), name, a, b, c);
                })
        .Method("SendEvent2AllBt", [](ZQMonsterMgr& m, std::string name) { m.SendEvent2AllBt(name); })
        .Method("SendEvent2AllBt",
                [](ZQMonsterMgr& m, std::string name, Value a) { m.SendEvent2AllBt(name, a); })
        .Method("SendEvent2AllBt",
                [](ZQMonsterMgr& m, std::string name, Value a, Value b) { m.SendEvent2AllBt(name, a, b); })
        .Method("SendEvent2AllBt", [](ZQMonsterMgr& m, std::string name, Value a, Value b,
                                      Value c) { m.SendEvent2AllBt(name, a, b, c); })
        .Property("monsterRoot", [](ZQMonsterMgr& m) { return m.monsterRoot(); })
        .Property("monsterUiRoot", [](ZQMonsterMgr& m) { return m.monsterUiRoot(); })
        .Property("monsterDic", [](const ZQMonsterMgr& m, lua_State* L) {
            // Built afresh on every read, so a script that changes the table leaves the registry
            // alone, and a loop does better to read the property once and keep it.
            engine::ScriptValue table =
                engine::LuaState::From(L)->NewTable(0, static_cast<int>(m.monsterDic().size()));
            // Units whose fish object is gone are left out, though GetMonsterCount still counts
            // them until they are dropped: with five registered and one destroyed, the count says
            // 5 and the table holds 4.
            for (const auto& [guid, unit] : m.monsterDic())
                if (ZQMonsterUnit* u = unit.Get()) table.Set(static_cast<int>(guid), Value(u));
            return table;
        });
}

}  // namespace client
