/*
 * Gathers the registrations of the user interface in two independent lists. RegisterUiComponents
 * makes the component types known by name to the templates and adds two enums and a config row
 * type to the reflection tables; RegisterUiScripts binds classes into the Lua state it is given.
 * The work itself is done by each class's own RegisterType or Register...Lua function, so these
 * lists decide only what is included. A class can be in one list, in both, or in neither.
 */
#include "ui/UiRegistration.h"

#include "engine/script/LuaState.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/ReflectUtil.h"
#include "ui/panels/ClickOutsideDetector.h"
#include "ui/panels/CountDownToStartCtrl.h"
#include "ui/LoadingTips.h"
#include "ui/panels/ReadyGoAnimationCtrl.h"
#include "ui/panels/ScreenAnchor.h"
#include "ui/panels/BtnCircleParticle.h"
#include "ui/panels/ButtonBaseBehaviour_mono.h"
#include "ui/panels/MouseTouchChecker.h"
#include "ui/panels/TweenLineRendererWidth.h"
#include "ui/panels/TweenNormalProcess.h"
#include "ui/panels/TweenValue.h"
#include "ui/panels/UIButtonEx.h"
#include "ui/panels/UIDepthMgr.h"
#include "ui/lists/UISpriteAnimation.h"
#include "ui/lists/WrapGrid.h"
#include "ui/lists/CircleScrollContent.h"
#include "ui/lists/UICircleTable.h"
#include "ui/lists/ItemRollEff.h"
#include "ui/lists/UIWrapGrid.h"
#include "ui/lists/LoopRollScrollView.h"
#include "ui/lists/BaseScrollView.h"
#include "ui/lists/TextScrollItem.h"
#include "ui/lists/LoopScrollView.h"
#include "ui/panels/DigitDynamicChangeLabelControl.h"
#include "ui/panels/Drag3dObj.h"
#include "ui/panels/FloatWidget.h"
#include "ui/panels/TimeCountDownLabel.h"
#include "ui/panels/UiAppear.h"
#include "ui/panels/UIFollowTarget.h"
#include "ui/panels/UIFollower.h"
#include "ui/panels/UILayoutAdj.h"
#include "ui/panels/AdjustParticleRenderQueue.h"
#include "ui/panels/SpriteAdjustToHeadMask.h"
#include "ui/screens/SaveByLinePointSerialize.h"
#include "ui/screens/PublishInfoHelper.h"
#include "ui/screens/SensitiveSwitch.h"
#include "ui/screens/QJumpGameRunner.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterWrapGridLua(engine::LuaState& state);
// These functions are declared here by hand instead of through headers. A definition must
// therefore be in namespace client, outside any unnamed namespace, and take the same parameter; a
// mismatch in name or parameter shows up only when linking, as an undefined symbol.
void RegisterGameAdBgLua(engine::LuaState& state);
void RegisterUIDepthMgrLua(engine::LuaState& state);
void RegisterPanelMgrLua(engine::LuaState& state);
void RegisterCommonUiLua(engine::LuaState& state);
void RegisterTweenValueLua(engine::LuaState& state);
void RegisterUIButtonExLua(engine::LuaState& state);
void RegisterCircleScrollContentLua(engine::LuaState& state);
void RegisterUICircleTableLua(engine::LuaState& state);
void RegisterItemRollEffLua(engine::LuaState& state);
void RegisterUIWrapGridLua(engine::LuaState& state);
void RegisterLoopRollScrollViewLua(engine::LuaState& state);
void RegisterTimeCountDownLabelLua(engine::LuaState& state);
void RegisterDigitDynamicChangeLabelControlLua(engine::LuaState& state);
void RegisterDrag3dObjLua(engine::LuaState& state);
void RegisterFloatWidgetLua(engine::LuaState& state);
void RegisterUniWebRootLua(engine::LuaState& state);
void RegisterBaseScrollItemLua(engine::LuaState& state);
void RegisterBaseScrollViewLua(engine::LuaState& state);
void RegisterLoopScrollViewLua(engine::LuaState& state);
void RegisterScreenAnchorLua(engine::LuaState& state);
void RegisterUIFollowerLua(engine::LuaState& state);
void RegisterGameIconLua(engine::LuaState& state);
void RegisterNewPlayerGuideCfgLua(engine::LuaState& state);
void RegisterQrcodeMakerLua(engine::LuaState& state);
void RegisterPublishInfoHelperLua(engine::LuaState& state);
void RegisterGameRankMgrLua(engine::LuaState& state);

// A new component needs its header included above and a line here; without the line the class
// still compiles, but this function does not make its name known to the templates.
void RegisterUiComponents() {
    // What a template can fill in is decided by each class: UIButtonEx and UIFollower register a
    // name without fields, while ReadyGoAnimationCtrl, ScreenAnchor and LoadingTips also bind
    // theirs by name.
    UIButtonEx::RegisterType();
    ClickOutsideDetector::RegisterType();
    CountDownToStartCtrl::RegisterType();
    ReadyGoAnimationCtrl::RegisterType();
    ScreenAnchor::RegisterType();
    WrapGrid::RegisterType();
    UISpriteAnimation::RegisterType();
    // The three value tweens, like ToggleSelect, QJumpPlayerCtrler and DepthLevel further down,
    // have no include of their own name above. They arrive through the other headers, so an
    // include that seems to match nothing here may still be needed.
    TweenFloatValue::RegisterType();
    TweenIntValue::RegisterType();
    TweenLongValue::RegisterType();
    TweenLineRendererWidth::RegisterType();
    TweenNormalProcess::RegisterType();
    MouseTouchChecker::RegisterType();
    ToggleSelect::RegisterType();
    ButtonBaseBehaviour_mono::RegisterType();
    BtnCircleParticle::RegisterType();
    CircleScrollContent::RegisterType();
    UICircleTable::RegisterType();
    ItemRollEff::RegisterType();
    UIWrapGrid::RegisterType();
    LoopRollScrollView::RegisterType();
    FloatWidget::RegisterType();
    UiAppear::RegisterType();
    TimeCountDownLabel::RegisterType();
    DigitDynamicChangeLabelControl::RegisterType();
    Drag3dObj::RegisterType();
    LoadingTips::RegisterType();
    BaseScrollView::RegisterType();
    TextScrollItem::RegisterType();
    LoopScrollView::RegisterType();
    UIFollower::RegisterType();
    UIFollowTarget::RegisterType();
    UILayoutAdj::RegisterType();
    SpriteAdjustToHeadMask::RegisterType();
    AdjustParticleRenderQueue::RegisterType();
    SaveByLinePointSerialize::RegisterType();
    PublishInfoHelper::RegisterType();
    SensitiveSwitch::RegisterType();
    QJumpPlayerCtrler::RegisterType();
    QJumpGameRunner::RegisterType();

    // The toolkit's pivot names come with the toolkit's own types.
    ReflectUtil::RegisterEnumType("UIWidget.Pivot", std::type_index(typeid(engine::UIWidget::Pivot)));
    // The strings repeat the enumerators letter for letter, including the lower-case i of
    // EffectUi2D2 and EffectUi2D3 beside EffectUI2D. Changing a string changes the name that is
    // registered, and a new enumerator is not picked up until a pair is added here.
    ReflectUtil::RegisterEnum<DepthLevel>("DepthLevel", {{"EffectUI3D", DepthLevel::EffectUI3D},
                                                         {"BaseUI", DepthLevel::BaseUI},
                                                         {"EffectUI2D", DepthLevel::EffectUI2D},
                                                         {"BaseUI2", DepthLevel::BaseUI2},
                                                         {"BaseUI3", DepthLevel::BaseUI3},
                                                         {"EffectUi2D2", DepthLevel::EffectUi2D2},
                                                         {"EffectUi2D3", DepthLevel::EffectUi2D3},
                                                         {"WindowUI", DepthLevel::WindowUI},
                                                         {"WindowUI2", DepthLevel::WindowUI2},
                                                         {"WindowUI3", DepthLevel::WindowUI3},
                                                         {"WindowUI4", DepthLevel::WindowUI4},
                                                         {"WindowUI5", DepthLevel::WindowUI5},
                                                         {"HorseLamp", DepthLevel::HorseLamp},
                                                         {"GuideUI", DepthLevel::GuideUI},
                                                         {"TopUI", DepthLevel::TopUI}});
    // A row of a config table, not a component, so it is registered under its class name together
    // with its base ConfigItem. LoadingTips::RegisterType covers only the component that displays
    // these rows.
    ReflectUtil::RegisterType<LoadingTipsCfgItem, ConfigItem>("LoadingTipsCfgItem");
}

// Each call binds into the state passed in, so a second Lua state would need its own call. The
// list is separate from the components: GameAdBg is bound here but has no component entry, while
// LoadingTips is a component with no binding here.
void RegisterUiScripts(engine::LuaState& state) {
    RegisterWrapGridLua(state);
    RegisterGameAdBgLua(state);
    RegisterUIDepthMgrLua(state);
    RegisterPanelMgrLua(state);
    RegisterCommonUiLua(state);
    RegisterTweenValueLua(state);
    RegisterUIButtonExLua(state);
    RegisterCircleScrollContentLua(state);
    RegisterUICircleTableLua(state);
    RegisterItemRollEffLua(state);
    RegisterUIWrapGridLua(state);
    RegisterLoopRollScrollViewLua(state);
    RegisterTimeCountDownLabelLua(state);
    RegisterDigitDynamicChangeLabelControlLua(state);
    RegisterDrag3dObjLua(state);
    RegisterFloatWidgetLua(state);
    RegisterUniWebRootLua(state);
    // BaseScrollItem has pure virtual methods and cannot be created by itself, so it has a script
    // binding but no entry among the components above.
    RegisterBaseScrollItemLua(state);
    RegisterBaseScrollViewLua(state);
    RegisterLoopScrollViewLua(state);
    RegisterScreenAnchorLua(state);
    RegisterUIFollowerLua(state);
    RegisterGameIconLua(state);
    RegisterNewPlayerGuideCfgLua(state);
    RegisterQrcodeMakerLua(state);
    RegisterPublishInfoHelperLua(state);
    RegisterGameRankMgrLua(state);
}

}  // namespace client
