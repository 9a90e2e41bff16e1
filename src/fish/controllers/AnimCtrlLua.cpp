/*
 * Exposes AnimCtrl and the MultiFishRotate enum to Lua. Most bindings forward straight to the C++
 * methods; those that take a function first turn the script value into an OnCallBack. AnimCtrl
 * stores that callback and runs it later from its Update, not during the script's call. The dying
 * flag and next clip are not bound, so scripts learn that a clip or death has ended through these
 * callbacks.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/AnimCtrl.h"
#include "foundation/util/LuaVector3.h"

namespace client {

// A model's clip player for the scripts; its callbacks are Lua functions
// (AnimCtrl.OnCallBack(fn) names one) that get the AnimCtrl.
void RegisterAnimCtrlLua(engine::LuaState& state) {
    using engine::ScriptValue;
    // The names scripts use for the rotate argument of PlayNormalDeath and PlayDeath.
    engine::LuaEnum<MultiFishRotate>(state, "MultiFishRotate")
        .Value("None", MultiFishRotate::None)
        .Value("RoteX", MultiFishRotate::RoteX)
        .Value("RoteZ", MultiFishRotate::RoteZ);
    engine::LuaClass<AnimCtrl>(state, "AnimCtrl")
        .RawStatic("OnCallBack", engine::LuaCallbackType)
        .Property(
            "m_Ani", [](const AnimCtrl& a) { return a.m_Ani.Get(); },
            [](AnimCtrl& a, engine::Animation* anim) { a.m_Ani = engine::Ref<engine::Animation>(anim); })
        .Property("deadMoveDis", &AnimCtrl::deadMoveDis)
        .Property("deadMoveTime", &AnimCtrl::deadMoveTime)
        .Method("Init", [](AnimCtrl& a) { a.Init(); })
        .Method("PlayIdle", [](AnimCtrl& a, const std::string& clip) { a.PlayIdle(clip); })
        .Method("PlayAnim",
                [](AnimCtrl& a, const std::string& clip, float speed, ScriptValue onEnd,
                   const std::string& next) {
                    // The script's argument order is clip, speed, callback, next clip; an empty
                    // next clip means nothing is started when the first one ends.
                    a.PlayAnim(clip, speed, engine::LuaCallback<AnimCtrl*>(onEnd), next);
                })
        .Method("IsPlaying", [](const AnimCtrl& a, const std::string& clip) { return a.IsPlaying(clip); })
        .Method("PlayNormalDeath",
                [](AnimCtrl& a, std::int32_t scale, float time, MultiFishRotate rotate, ScriptValue onDeath) {
                    a.PlayNormalDeath(scale, time, rotate, engine::LuaCallback<AnimCtrl*>(onDeath));
                })
        .Method("PlayDeath", [](AnimCtrl& a, std::int32_t scale, float time, MultiFishRotate rotate,
                                LuaVector3 direction, ScriptValue onDeath) {
            // LuaVector3 is the script-side wrapper, and its v member is the engine vector that
            // AnimCtrl expects.
            a.PlayDeath(scale, time, rotate, direction.v, engine::LuaCallback<AnimCtrl*>(onDeath));
        });
}

}  // namespace client
