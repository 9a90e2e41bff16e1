#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/GuestData.h"

namespace client {

// The guest switches, for the scripts' log-in screen.
void RegisterGuestDataLua(engine::LuaState& state) {
    engine::LuaClass<GuestData>(state, "GuestData")
        .StaticProperty("hasRegGuest", [] { return GuestData::hasRegGuest; })
        .StaticProperty("hasGuestTurnFormal", [] { return GuestData::hasGuestTurnFormal; })
        .StaticProperty("guestSwitch", [] { return GuestData::guestSwitch; });
}

}  // namespace client
