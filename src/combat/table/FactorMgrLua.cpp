/*
 * Exposes the one FactorMgr to the Lua scripts, which can give it a room manager, step or look up
 * multiples, and read or write the current and maximum ones.
 */
#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/FactorMgr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The multiple buttons and room entry drive the factor from the scripts.
void RegisterFactorMgrLua(engine::LuaState& state) {
    using F = FactorMgr;
    // The two properties pair a getter with a setter, so a plain assignment in a script runs
    // SetCurFactor or SetMaxFactor with their events, not a bare store.
    engine::LuaClass<F>(state, "FactorMgr")
        .StaticProperty("instance", [] { return &F::instance(); })
        .Method("Init", [](F& f, BaseRoomMgr* roomMgr) { f.Init(roomMgr); })
        .Method("GetRoomNextFactor", &F::GetRoomNextFactor)
        .Method("Change2TopFactorInCurRoom", &F::Change2TopFactorInCurRoom)
        .Method("SetRoomCurFactor", &F::SetRoomCurFactor)
        .Method("GetRoomCurFactor", &F::GetRoomCurFactor)
        .Method("GetRoomDefaultFactor", &F::GetRoomDefaultFactor)
        .Property(
            "curFactor", [](const F& f) { return f.curFactor(); },
            [](F& f, std::int32_t v) { f.SetCurFactor(v); })
        .Property(
            "maxFactor", [](const F& f) { return f.maxFactor(); },
            [](F& f, std::int32_t v) { f.SetMaxFactor(v); });
}

}  // namespace client
