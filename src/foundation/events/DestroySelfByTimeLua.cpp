/*
 * Makes the timed destroy component usable from Lua, with both link forms under one name, the
 * limit as a property and the finish callback wrapped from a script function.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "foundation/events/DestroySelfByTime.h"

namespace client {

void RegisterDestroySelfByTimeLua(engine::LuaState& state) {
    engine::LuaClass<DestroySelfByTime>(state, "DestroySelfByTime")
        .Static("LinkDestroySelfByTime",
                [](engine::SceneObject* object, float limit, bool destroyAtEnd, bool disableComponent) {
                    return DestroySelfByTime::LinkDestroySelfByTime(object, limit, destroyAtEnd,
                                                                    disableComponent);
                })
        .Static("LinkDestroySelfByTime",
                [](engine::SceneObject* object, bool destroyAtEnd, bool disableComponent) {
                    // Without a limit argument a newly added component has a limit of 0 and would
                    // finish on its first update unless LimitTime is set. Setting LimitTime leaves
                    // the elapsed time alone, so lowering it below that time finishes on the next
                    // update.
                    return DestroySelfByTime::LinkDestroySelfByTime(object, destroyAtEnd, disableComponent);
                })
        .Method("DestroyTarget", &DestroySelfByTime::DestroyTarget)
        .Property("LimitTime", &DestroySelfByTime::LimitTime, &DestroySelfByTime::SetLimitTime)
        .Property(
            "onFinishedCallBack", [](const DestroySelfByTime& c) { return c.onFinishedCallBack; },
            [](DestroySelfByTime& c, engine::ScriptValue fn) {
                c.onFinishedCallBack = engine::LuaCallback<engine::SceneObject*>(fn);
            });
}

}  // namespace client
