/*
 * Exposes GameAdBg to the scripts as static functions, each a lambda that forwards to the C++
 * class; CreateLogo first turns the script's position table into a Vector3.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/GameAdBg.h"

namespace client {

namespace {
// A position as the scripts hold it: a table with x, y, z (or 1, 2, 3).
engine::Vector3 ToVector3(const engine::ScriptValue& t) {
    auto at = [&](const char* key, int index) {
        // Each component falls back on its own, so the named and the numbered form can be mixed:
        // {x = 5, [2] = 7, z = 9} gives (5, 7, 9).
        engine::Value v = t.Get(key);
        if (v.IsNil()) v = t.Get(index);
        return static_cast<float>(v.AsNumber());
    };
    return {at("x", 1), at("y", 2), at("z", 3)};
}
}  // namespace

void RegisterGameAdBgLua(engine::LuaState& state) {
    engine::LuaClass<GameAdBg>(state, "GameAdBg")
        .Static("CreateGameAdBg",
                [](engine::SceneObject* parent, const std::string& name) {
                    return GameAdBg::CreateGameAdBg(parent, name);
                })
        .Static("CreateLogo",
                [](engine::SceneObject* parent, engine::ScriptValue position) {
                    return GameAdBg::CreateLogo(parent, ToVector3(position));
                })
        .Static("Destroy", [] { GameAdBg::Destroy(); })
        .Static("TweenGameLogo", [] { GameAdBg::TweenGameLogo(); });
}

}  // namespace client
