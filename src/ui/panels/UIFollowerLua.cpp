/*
 * Exposes the follower to Lua scripts, which can set its target and reach its offset as a
 * property.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/UIFollower.h"

namespace client {

void RegisterUIFollowerLua(engine::LuaState& state) {
    engine::LuaClass<UIFollower>(state, "UIFollower")
        .Method("SetTargetTrans", &UIFollower::SetTargetTrans)
        .Property("offset", &UIFollower::offset);
}

}  // namespace client
