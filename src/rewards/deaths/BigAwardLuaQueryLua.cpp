#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/deaths/SpecialDieUi.h"

namespace client {

// The scripts' award logic asks whether its award waits for the death animation.
void RegisterBigAwardLuaQueryLua(engine::LuaState& state) {
    engine::LuaClass<BigAwardLuaQuery>(state, "BigAwardLuaQuery")
        .Static("WaitsForDieAnimation",
                [](std::int32_t id) { return BigAwardLuaQuery::WaitsForDieAnimation(id); });
}

}  // namespace client
