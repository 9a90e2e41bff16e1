/*
 * Gives scripts a single entry point to the countdown, SetData, which forwards its arguments in
 * the same order as the C++ method.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "ui/panels/TimeCountDownLabel.h"

namespace client {

// SetData(label, seconds, format, notification, callback, argument); the
// callback gets one array, { notification, argument }.
void RegisterTimeCountDownLabelLua(engine::LuaState& state) {
    engine::LuaClass<TimeCountDownLabel>(state, "TimeCountDownLabel")
        .Method("SetData",
                [](TimeCountDownLabel& t, engine::UILabel* label, float seconds, std::string format,
                   std::string notification, engine::ScriptValue fn, engine::Value arg) {
                    // The Lua function is wrapped to match TimeCountDownLabel::Callback; the
                    // by-value strings and argument are moved on to spare a second copy.
                    t.SetData(label, seconds, std::move(format), std::move(notification),
                              engine::LuaCallback<const engine::ValueList&>(fn), std::move(arg));
                });
}

}  // namespace client
