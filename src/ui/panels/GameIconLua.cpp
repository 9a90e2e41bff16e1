/*
 * Lets scripts start the icon load with a Lua function and read the PNG bytes afterwards. The
 * function is also called after a failed load, so a script has to check s_gameIcon for nil.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/panels/GameIcon.h"

namespace client {

void RegisterGameIconLua(engine::LuaState& state) {
    // Reading m_cb yields only a boolean telling whether a callback is set; assigning it takes a
    // function.
    engine::LuaClass<GameIcon>(state, "GameIcon")
        .Static("StartLoadGameIcon",
                [](engine::ScriptValue done) { GameIcon::StartLoadGameIcon(engine::LuaCallback<>(done)); })
        // The icon's PNG bytes as a string, or nil before it is loaded.
        .StaticProperty("s_gameIcon",
                        []() -> engine::Value {
                            return GameIcon::s_gameIcon ? engine::Value(*GameIcon::s_gameIcon)
                                                        : engine::Value();
                        })
        .Property(
            "m_cb", [](const GameIcon& g) { return static_cast<bool>(g.m_cb); },
            [](GameIcon& g, engine::ScriptValue fn) { g.m_cb = engine::LuaCallback<>(fn); });
}

}  // namespace client
