/*
 * Binds UniWebRoot to the Lua state as one class, in a single LuaClass call chain. Instance,
 * NetSpeed and LoadOK go through lambdas that call the C++ getters, so scripts read them as
 * properties; the other entries pass the C++ functions themselves.
 */
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/screens/UniWebRoot.h"

namespace client {

// The scripts open notices and activity pages over the game.
void RegisterUniWebRootLua(engine::LuaState& state) {
    // ShowAlertInWebview is bound with Method, so it needs an object, unlike the Static entries,
    // which scripts call on the class.
    engine::LuaClass<UniWebRoot>(state, "UniWebRoot")
        .StaticProperty("Instance", [] { return UniWebRoot::Instance(); })
        .StaticProperty("NetSpeed", [] { return UniWebRoot::NetSpeed(); })
        .Property("LoadOK", [](const UniWebRoot& r) { return r.LoadOK(); })
        .Static("SetBoarder", &UniWebRoot::SetBoarder)
        .Static("LoadUrl", &UniWebRoot::LoadUrl)
        .Static("CloseUrl", &UniWebRoot::CloseUrl)
        .Static("RefreshUrl", &UniWebRoot::RefreshUrl)
        .Static("InitNetSpeed", &UniWebRoot::InitNetSpeed)
        .Static("GetBrand", &UniWebRoot::GetBrand)
        .Static("IsOppo", &UniWebRoot::IsOppo)
        .Static("IsNotTouchScreen", &UniWebRoot::IsNotTouchScreen)
        .Static("GetBarHeight", &UniWebRoot::GetBarHeight)
        .Static("PayOk", &UniWebRoot::PayOk)
        .Static("SendToLine", &UniWebRoot::SendToLine)
        .Method("ShowAlertInWebview", &UniWebRoot::ShowAlertInWebview);
}

}  // namespace client
