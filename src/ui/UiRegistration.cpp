#include "ui/UiRegistration.h"

#include "engine/script/LuaState.h"
#include "ui/ClickOutsideDetector.h"
#include "ui/CountDownToStartCtrl.h"
#include "ui/ReadyGoAnimationCtrl.h"
#include "ui/ScreenAnchor.h"
#include "ui/UIButtonEx.h"
#include "ui/lists/WrapGrid.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterWrapGridLua(engine::LuaState& state);
void RegisterGameAdBgLua(engine::LuaState& state);
void RegisterUIDepthMgrLua(engine::LuaState& state);
void RegisterPanelMgrLua(engine::LuaState& state);
void RegisterCommonUiLua(engine::LuaState& state);

void RegisterUiComponents() {
    UIButtonEx::RegisterType();
    ClickOutsideDetector::RegisterType();
    CountDownToStartCtrl::RegisterType();
    ReadyGoAnimationCtrl::RegisterType();
    ScreenAnchor::RegisterType();
    WrapGrid::RegisterType();
}

void RegisterUiScripts(engine::LuaState& state) {
    RegisterWrapGridLua(state);
    RegisterGameAdBgLua(state);
    RegisterUIDepthMgrLua(state);
    RegisterPanelMgrLua(state);
    RegisterCommonUiLua(state);
}

}  // namespace client
