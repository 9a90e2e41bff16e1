/*
 * Makes the depth levels and the placement functions available to scripts, which draw from the
 * same counter as C++ callers, so screens from both sides stack in the order they are placed.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/UIDepthMgr.h"

namespace client {

// The scripts place their screens on the depth levels the same way.
void RegisterUIDepthMgrLua(engine::LuaState& state) {
    using L = DepthLevel;
    // Scripts see the names exactly as written here, including the mixed spelling of "EffectUI2D"
    // and "EffectUi2D2". A level added to the C++ enum stays unknown to them until it gets a line
    // here.
    engine::LuaEnum<L>(state, "DepthLevel")
        .Value("EffectUI3D", L::EffectUI3D)
        .Value("BaseUI", L::BaseUI)
        .Value("EffectUI2D", L::EffectUI2D)
        .Value("BaseUI2", L::BaseUI2)
        .Value("BaseUI3", L::BaseUI3)
        .Value("EffectUi2D2", L::EffectUi2D2)
        .Value("EffectUi2D3", L::EffectUi2D3)
        .Value("WindowUI", L::WindowUI)
        .Value("WindowUI2", L::WindowUI2)
        .Value("WindowUI3", L::WindowUI3)
        .Value("WindowUI4", L::WindowUI4)
        .Value("WindowUI5", L::WindowUI5)
        .Value("HorseLamp", L::HorseLamp)
        .Value("GuideUI", L::GuideUI)
        .Value("TopUI", L::TopUI);
    // AdjustPanelDepth is overloaded for int and DepthLevel, so its bare address would be
    // ambiguous; the lambda selects the int form.
    engine::LuaClass<UIDepthMgr>(state, "UIDepthMgr")
        .Static("AdjustPanelDepth",
                [](engine::SceneObject* go, int level) { UIDepthMgr::AdjustPanelDepth(go, level); })
        .Static("AdjustPanelLayer",
                [](engine::SceneObject* go, int level) { UIDepthMgr::AdjustPanelLayer(go, level); })
        .Static("GetNextDepth", &UIDepthMgr::GetNextDepth)
        .Static("GetNextDepthWithLvl", &UIDepthMgr::GetNextDepthWithLvl)
        .Static("SetDepth", &UIDepthMgr::SetDepth)
        .Static("AdjustPosZ", &UIDepthMgr::AdjustPosZ)
        .StaticProperty("s_useUiDepthMgr", &UIDepthMgr::s_useUiDepthMgr);
}

}  // namespace client
