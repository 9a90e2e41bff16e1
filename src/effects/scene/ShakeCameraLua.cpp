/*
 * Exposes the shake component to scripts as the class "ShakeCamera", with the instance as a static
 * property and the calls as methods. The natives keep all state; this code only converts
 * arguments.
 */
#include "effects/scene/ShakeCamera.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts shake the camera by key, with an optional end callback
// (`OnShakeEnd(fn)` or the function itself).
void RegisterShakeCameraLua(engine::LuaState& state) {
    using S = ShakeCamera;
    // A global function, registered outside the class, so scripts can wrap a callback by name.
    lua_register(state.L(), "OnShakeEnd", engine::LuaCallbackType);
    engine::LuaClass<S>(state, "ShakeCamera")
        .StaticProperty("instance", [] { return S::instance(); })
        .Method("InitCfg", &S::InitCfg)
        .Method("Shake", [](S& s, std::string key) { s.Shake(key); })
        .Method("ShakeWithKey",
                [](S& s, std::string key, engine::ScriptValue fn) {
                    // The script function is wrapped as a native callback, which ShakeWithKey
                    // stores until a later shake replaces it.
                    s.ShakeWithKey(key, engine::LuaCallback<>(fn));
                })
        .Method("SetShakeAniSpeed",
                [](S& s, std::string key, float speed) { s.SetShakeAniSpeed(key, speed); })
        .Method("Stop", &S::Stop)
        .Property("mAnimation", [](S& s) { return s.mAnimation(); });
}

}  // namespace client
