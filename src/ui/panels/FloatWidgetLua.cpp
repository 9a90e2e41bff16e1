/*
 * Exposes FloatWidget to Lua with its BORDER and btn fields. Start picks the object to listen on,
 * so assigning btn after that does not move the listener.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/FloatWidget.h"

namespace client {

void RegisterFloatWidgetLua(engine::LuaState& state) {
    engine::LuaClass<FloatWidget>(state, "FloatWidget")
        .Property("BORDER", &FloatWidget::BORDER)
        .Property(
            "btn", [](const FloatWidget& w) { return w.btn.Get(); },
            [](FloatWidget& w, engine::SceneObject* o) { w.btn = engine::Ref<engine::SceneObject>(o); });
}

}  // namespace client
