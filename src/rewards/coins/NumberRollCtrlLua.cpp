/*
 * Lets the scripts start a roll on NumberRollCtrl and reach its layout fields; the roll's progress
 * and its landing hooks stay on the C++ side.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/coins/NumberRollCtrl.h"

namespace client {

void RegisterNumberRollCtrlLua(engine::LuaState& state) {
    using N = NumberRollCtrl;
    engine::LuaClass<N>(state, "NumberRollCtrl")
        .Method("StartRoll", [](N& n, std::int32_t value) { n.StartRoll(value); })
        .Method("StopRoll", &N::StopRoll)
        .Property("mMinPos_y", &N::mMinPos_y)
        .Property("mMaxPos_y", &N::mMaxPos_y)
        .Property("item_x", &N::item_x)
        .Property("item_y", &N::item_y);
}

}  // namespace client
