/*
 * Makes the carousel usable from Lua. Plain fields and the layout methods are bound straight to
 * the C++ members, while ScrollTo and the angle callback go through lambdas that turn Lua
 * functions into std::function objects. Writing the radius or one of the three angles is enough to
 * move the ring, since the component looks for such changes each frame; a new hideInactive counts
 * only from the next Initialize, which picks the items again.
 */
#include <algorithm>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/lists/CircleScrollContent.h"

namespace client {

// The carousel for the scripts; ScrollTo takes the easing as the toolkit's
// method number (0 linear, 1 ease in, 2 ease out, 3 ease in and out). The
// scale curve comes with the object template.
void RegisterCircleScrollContentLua(engine::LuaState& state) {
    using engine::ScriptValue;
    engine::LuaClass<CircleScrollContent>(state, "CircleScrollContent")
        .Method("Initialize", &CircleScrollContent::Initialize)
        .Method("Reposition", &CircleScrollContent::Reposition)
        .Method("ForceReposition", &CircleScrollContent::ForceReposition)
        .Method("ScrollTo",
                [](CircleScrollContent& c, float duration, std::int32_t target, ScriptValue onFinished,
                   ScriptValue onPassing, std::int32_t method) {
                    // The clamp keeps a script's number inside the four methods before the cast: 7
                    // becomes 3 and -1 becomes 0.
                    c.ScrollTo(duration, target, engine::LuaCallback<>(onFinished),
                               engine::LuaCallback<>(onPassing),
                               static_cast<engine::UITweener::Method>(std::clamp(method, 0, 3)));
                })
        .Property("offsetAngle", [](const CircleScrollContent& c) { return c.offsetAngle(); })
        .Property(
            "onScrollAngleChanged",
            [](const CircleScrollContent& c) { return static_cast<bool>(c.onScrollAngleChanged); },
            [](CircleScrollContent& c, ScriptValue fn) {
                c.onScrollAngleChanged = engine::LuaCallback<std::int32_t>(fn);
            })
        .Property("hideInactive", &CircleScrollContent::hideInactive)
        .Property("radius", &CircleScrollContent::radius)
        .Property("startAngle", &CircleScrollContent::startAngle)
        .Property("tiltAngle", &CircleScrollContent::tiltAngle)
        .Property("scrollAngle", &CircleScrollContent::scrollAngle);
}

}  // namespace client
