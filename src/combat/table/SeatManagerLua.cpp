/*
 * Exposes the seat map to the scripts, with the singleton reached through `instance`.
 */
#include "combat/table/SeatManager.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts seat the players as the server tells them.
void RegisterSeatManagerLua(engine::LuaState& state) {
    using S = SeatManager;
    // Assigning myChairId runs SetMyChairId, so it also sets the path mirroring and may send the
    // upside-down event; SetChairId only changes the map.
    engine::LuaClass<S>(state, "SeatManager")
        .StaticProperty("instance", [] { return &S::instance(); })
        .Method("GetChairIdByUid", &S::GetChairIdByUid)
        .Method("GetUidByChairId", &S::GetUidByChairId)
        .Method("SetChairId", &S::SetChairId)
        .Method("Reset", &S::Reset)
        .Method("IsUiTopSeat", &S::IsUiTopSeat)
        .Property(
            "myChairId", [](const S& s) { return s.myChairId(); },
            [](S& s, int chair) { s.SetMyChairId(chair); });
}

}  // namespace client
