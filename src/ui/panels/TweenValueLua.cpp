/*
 * Opens the float and 64-bit tweens to scripts, with Begin to start one, onChange to hear of each
 * step and value to read the number inside the callback. Both classes offer the same names, so a
 * script can swap one for the other; they differ in how numbers cross the border.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/panels/TweenValue.h"

namespace client {

namespace {
// The callbacks cross as Lua functions; nil clears them.
std::function<void()> Callback(const engine::ScriptValue& fn) {
    // Instantiated without argument types: the script function receives nothing and reads the
    // tween's value itself.
    return engine::LuaCallback<>(fn);
}
}  // namespace

// Rolling numbers for the scripts: floats and 64-bit integers (gold).
void RegisterTweenValueLua(engine::LuaState& state) {
    // Begin takes the end value before the start value, as in C++: Begin(o, 1, 100, 0, 0) counts
    // from 0 up to 100. Writing value neither notifies nor redirects the tween, and its next step
    // overwrites it. Reading onChange tells whether the list has entries, not which function is
    // set; assigning it replaces the whole list, like SetOnChange.
    engine::LuaClass<TweenFloatValue>(state, "TweenFloatValue")
        .Static("Begin", [](engine::SceneObject* o, float duration, float to, float from,
                            float delay) { return TweenFloatValue::Begin(o, duration, to, from, delay); })
        .Method("SetOnChange",
                [](TweenFloatValue& t, engine::ScriptValue fn) { t.SetOnChange(Callback(fn)); })
        .Property("from", &TweenFloatValue::from)
        .Property("to", &TweenFloatValue::to)
        .Property("value", &TweenFloatValue::value)
        .Property(
            "onChange", [](const TweenFloatValue& t) { return !t.onChange.empty(); },
            [](TweenFloatValue& t, engine::ScriptValue fn) { t.onChange = {Callback(fn)}; });
    // The 64-bit numbers cross as doubles, which hold every whole number exactly up to 2^53
    // (9007199254740992); larger ones may be rounded. Fractions from a script are cut toward zero,
    // so 12.9 becomes 12.
    engine::LuaClass<TweenLongValue>(state, "TweenLongValue")
        .Static("Begin",
                [](engine::SceneObject* o, float duration, double to, double from, float delay) {
                    return TweenLongValue::Begin(o, duration, static_cast<std::int64_t>(to),
                                                 static_cast<std::int64_t>(from), delay);
                })
        .Method("SetOnChange", [](TweenLongValue& t, engine::ScriptValue fn) { t.SetOnChange(Callback(fn)); })
        .Property(
            "from", [](const TweenLongValue& t) { return static_cast<double>(t.from); },
            [](TweenLongValue& t, double v) { t.from = static_cast<std::int64_t>(v); })
        .Property(
            "to", [](const TweenLongValue& t) { return static_cast<double>(t.to); },
            [](TweenLongValue& t, double v) { t.to = static_cast<std::int64_t>(v); })
        .Property(
            "value", [](const TweenLongValue& t) { return static_cast<double>(t.value); },
            [](TweenLongValue& t, double v) { t.value = static_cast<std::int64_t>(v); })
        .Property(
            "onChange", [](const TweenLongValue& t) { return !t.onChange.empty(); },
            [](TweenLongValue& t, engine::ScriptValue fn) { t.onChange = {Callback(fn)}; });
}

}  // namespace client
