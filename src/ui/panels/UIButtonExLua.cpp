#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/UIButtonEx.h"

namespace client {

// What the scripts set on a button: the throttle, the click, press and long
// press callbacks (positions as tables with x and y) and the sound.
void RegisterUIButtonExLua(engine::LuaState& state) {
    using engine::ScriptValue;
    engine::LuaClass<UIButtonEx>(state, "UIButtonEx")
        .Property("clickFreqLimit", &UIButtonEx::clickFreqLimit)
        .Property(
            "audioType", [](const UIButtonEx& b) { return static_cast<std::int32_t>(b.audioType); },
            [](UIButtonEx& b, std::int32_t t) { b.audioType = static_cast<ButtonAudioType>(t); })
        .Property(
            "onBtnClick", [](const UIButtonEx& b) { return static_cast<bool>(b.onBtnClick); },
            [](UIButtonEx& b, ScriptValue fn) {
                b.onBtnClick = engine::LuaCallback<engine::SceneObject*>(fn);
            })
        .Property(
            "onBtnPress", [](const UIButtonEx& b) { return static_cast<bool>(b.onBtnPress); },
            [](UIButtonEx& b, ScriptValue fn) { b.onBtnPress = WidgetSlot::ScriptPointerCallback(fn); })
        .Property(
            "onBtnLongPress", [](const UIButtonEx& b) { return static_cast<bool>(b.onBtnLongPress); },
            [](UIButtonEx& b, ScriptValue fn) { b.onBtnLongPress = WidgetSlot::ScriptPointerCallback(fn); });
}

}  // namespace client
