/*
 * Exposes the animation event component to Lua: the static helpers, the relay methods, userInfo
 * and the callback fields. Script functions are wrapped into typed C++ callbacks on the way in,
 * both as helper arguments and as property values, so the component itself handles only
 * std::function.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "foundation/events/AnimationEventReceive.h"

namespace client {

namespace {
using C = AnimationEventReceive;

// F is the field's function type and A its argument types. A appears in no parameter and cannot be
// deduced, so each call must spell it out to match F. Reading the property returns a copy of the
// callback; assigning wraps the script value.
template <class F, class... A>
void Callback(engine::LuaClass<C>& cls, const char* name, F C::*field) {
    cls.Property(
        name, [field](const C& c) { return c.*field; },
        [field](C& c, engine::ScriptValue fn) { c.*field = engine::LuaCallback<A...>(fn); });
}
}  // namespace

void RegisterAnimationEventReceiveLua(engine::LuaState& state) {
    // Kept in a variable because the callback properties are added to the same class after the
    // chain ends.
    engine::LuaClass<C> cls(state, "AnimationEventReceive");
    cls.Static("AddAnimMsg",
               [](engine::SceneObject* object, engine::ScriptValue fn) {
                   return C::AddAnimMsg(object,
                                        engine::LuaCallback<const std::string&, const std::string&>(fn));
               })
        .Static("AddAnimMsgWithInfo",
                [](engine::SceneObject* object, engine::ScriptValue fn, std::string info) {
                    return C::AddAnimMsgWithInfo(
                        object, engine::LuaCallback<const std::string&, const std::string&>(fn),
                        std::move(info));
                })
        .Method("AniMsgInt", &C::AniMsgInt)
        .Method("AniMsgStr", &C::AniMsgStr)
        .Method("SetAniSpeed", &C::SetAniSpeed)
        .Property("userInfo", &C::userInfo)
        .RawStatic("EventInt", engine::LuaCallbackType)
        .RawStatic("EventFloat", engine::LuaCallbackType)
        .RawStatic("EventStr", engine::LuaCallbackType)
        .RawStatic("EventCallBack", engine::LuaCallbackType);
    Callback<C::EventInt, int>(cls, "event_int", &C::event_int);
    Callback<C::EventFloat, float>(cls, "event_float", &C::event_float);
    Callback<C::EventStr, const std::string&>(cls, "event_str", &C::event_str);
    Callback<C::EventFloat, float>(cls, "setAniSpeedEvent", &C::setAniSpeedEvent);
    Callback<C::EventCallBack, const std::string&, const std::string&>(cls, "m_cb", &C::m_cb);
}

}  // namespace client
