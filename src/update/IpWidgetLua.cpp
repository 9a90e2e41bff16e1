/*
 * Makes the picker readable from Lua: two static calls forward to the C++ getters, and four
 * properties, registered with getters alone, hand out the input field itself, not its text.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIInput.h"
#include "update/IpWidget.h"

namespace client {

// The picker's fields, for the scripts that show or read them.
void RegisterIpWidgetLua(engine::LuaState& state) {
    // The lambdas unwrap each Ref with Get, so a script receives the field object and not the Ref.
    engine::LuaClass<IpWidget>(state, "IpWidget")
        .Static("GetInputIp", [] { return IpWidget::GetInputIp(); })
        .Static("GetInputPort", [] { return IpWidget::GetInputPort(); })
        .Property("ip", [](const IpWidget& w) { return w.ip.Get(); })
        .Property("port", [](const IpWidget& w) { return w.port.Get(); })
        .Property("appVer", [](const IpWidget& w) { return w.appVer.Get(); })
        .Property("resVer", [](const IpWidget& w) { return w.resVer.Get(); });
}

}  // namespace client
