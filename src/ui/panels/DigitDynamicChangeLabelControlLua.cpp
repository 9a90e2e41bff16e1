/*
 * Lets scripts set a new target on the number label.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/DigitDynamicChangeLabelControl.h"

namespace client {

void RegisterDigitDynamicChangeLabelControlLua(engine::LuaState& state) {
    engine::LuaClass<DigitDynamicChangeLabelControl>(state, "DigitDynamicChangeLabelControl")
        .Method("SetNewDigit", [](DigitDynamicChangeLabelControl& d, double target, float duration) {
            // The script's number arrives as a double; the cast drops its fraction, so 12.9 runs
            // to 12.
            d.SetNewDigit(static_cast<std::int64_t>(target), duration);
        });
}

}  // namespace client
