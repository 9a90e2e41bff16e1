/*
 * Fills the ComponentRegistry with the names by which templates address the UI enums, components
 * and fields. The work happens in one pass on the first call: enums first, then the components
 * whose fields use them, then the types that register themselves. Field sets shared by several
 * components come from the helper templates at the top, which a component's own lambda calls
 * before it adds its own fields. The strings are what templates contain, so renaming one breaks
 * the templates that use it, while a C++ member can be renamed freely.
 */
#include "engine/ui/UIToolkitTypes.h"

#include "engine/assets/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIViewport.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
// The timing fields common to the tweens. The end points stay with the individual tweens, next to
// the call of this helper.
template <class T>
void TweenerFields(FieldList<T>& f) {
    // The field types are spelled out because &T::method, for an inherited member, is typed as a
    // pointer to a member of the base; with the type given it converts to a member pointer of T.
    // The template keyword is needed since f depends on T.
    f.template Field<UITweener::Method>("method", &T::method)
        .template Field<UITweener::Style>("style", &T::style)
        .template Field<float>("duration", &T::duration)
        .template Field<float>("delay", &T::delay)
        .template Field<bool>("ignoreTimeScale", &T::ignoreTimeScale);
}
// Written out per type rather than inherited: inheriting looks the base up
// in the registry, which is still being filled here.
template <class T>
void WidgetFields(FieldList<T>& f) {
    // Shared by UIWidget, UILabel, UISprite and UITexture, so a field added here reaches all four.
    // A new widget type has to call this helper itself to get them.
    f.template Field<Color>("color", &T::color)
        .template Field<int>("depth", &T::depth)
        .template Field<int>("width", &T::width)
        .template Field<int>("height", &T::height)
        .template Field<UIWidget::Pivot>("pivot", &T::pivot)
        .template Field<bool>("raycastTarget", &T::raycastTarget)
        .template Field<bool>("autoResizeBoxCollider", &T::autoResizeBoxCollider)
        .template Field<UIAnchor>("leftAnchor", &T::leftAnchor)
        .template Field<UIAnchor>("rightAnchor", &T::rightAnchor)
        .template Field<UIAnchor>("bottomAnchor", &T::bottomAnchor)
        .template Field<UIAnchor>("topAnchor", &T::topAnchor);
}
// The value member is handed in by the caller as a pointer to a member of UIProgressBar, which
// serves the bar and the slider alike.
template <class T>
void BarFields(FieldList<T>& f, float UIProgressBar::*value) {
    // The cast turns the base's member pointer into one of T, as FieldList<T> takes. The
    // registered member is the stored number itself, so a template's value does not pass through
    // SetValue.
    f.template Field<float>("value", static_cast<float T::*>(value))
        .template Field<Ref<UIWidget>>("foregroundWidget", &T::foregroundWidget)
        .template Field<UIProgressBar::FillDirection>("fillDirection", &T::fillDirection)
        .template Field<int>("numberOfSteps", &T::numberOfSteps);
}
}  // namespace

// May be called any number of times; later calls find the static set and do nothing. Nothing
// registered below may call this function in turn, because entering the initialiser of a static
// again while it runs is undefined behaviour.
void RegisterUIToolkitTypes() {
    static const bool done = [] {
        using Pivot = UIWidget::Pivot;
        // Pairs the name in a template with the enum value. A value added to the enum needs an
        // entry here too before templates can name it.
        ComponentRegistry::RegisterEnum<Pivot>({{"TopLeft", Pivot::TopLeft},
                                                {"Top", Pivot::Top},
                                                {"TopRight", Pivot::TopRight},
                                                {"Left", Pivot::Left},
                                                {"Center", Pivot::Center},
                                                {"Right", Pivot::Right},
                                                {"BottomLeft", Pivot::BottomLeft},
                                                {"Bottom", Pivot::Bottom},
                                                {"BottomRight", Pivot::BottomRight}});
        ComponentRegistry::RegisterEnum<UIPanel::Clipping>(
            {{"None", UIPanel::Clipping::None}, {"SoftClip", UIPanel::Clipping::SoftClip}});
        // Names for UIPanel's renderQueue field; startingRenderQueue is a separate field beside
        // it.
        ComponentRegistry::RegisterEnum<UIPanel::RenderQueue>({{"Automatic", UIPanel::RenderQueue::Automatic},
                                                               {"StartAt", UIPanel::RenderQueue::StartAt},
                                                               {"Explicit", UIPanel::RenderQueue::Explicit}});
        ComponentRegistry::RegisterEnum<UIPanel::Clipping>(
            {{"None", UIPanel::Clipping::None}, {"SoftClip", UIPanel::Clipping::SoftClip}});
        using Fill = UIProgressBar::FillDirection;
        // Used by both UIProgressBar and UISlider through BarFields.
        ComponentRegistry::RegisterEnum<Fill>({{"LeftToRight", Fill::LeftToRight},
                                               {"RightToLeft", Fill::RightToLeft},
                                               {"BottomToTop", Fill::BottomToTop},
                                               {"TopToBottom", Fill::TopToBottom}});
        // Used with Style, further down, by the fields in TweenerFields.
        ComponentRegistry::RegisterEnum<UITweener::Method>({{"Linear", UITweener::Method::Linear},
                                                            {"EaseIn", UITweener::Method::EaseIn},
                                                            {"EaseOut", UITweener::Method::EaseOut},
                                                            {"EaseInOut", UITweener::Method::EaseInOut}});
        ComponentRegistry::RegisterEnum<UILabel::Overflow>(
            {{"ShrinkContent", UILabel::Overflow::ShrinkContent},
             {"ClampContent", UILabel::Overflow::ClampContent},
             {"ResizeFreely", UILabel::Overflow::ResizeFreely},
             {"ResizeHeight", UILabel::Overflow::ResizeHeight}});
        // Left, Center and Right are names in Pivot as well; the two lists are registered under
        // different enum types.
        ComponentRegistry::RegisterEnum<UILabel::Alignment>({{"Automatic", UILabel::Alignment::Automatic},
                                                             {"Left", UILabel::Alignment::Left},
                                                             {"Center", UILabel::Alignment::Center},
                                                             {"Right", UILabel::Alignment::Right},
                                                             {"Justified", UILabel::Alignment::Justified}});
        ComponentRegistry::RegisterEnum<UILabel::Effect>({{"None", UILabel::Effect::None},
                                                          {"Shadow", UILabel::Effect::Shadow},
                                                          {"Outline", UILabel::Effect::Outline},
                                                          {"Outline8", UILabel::Effect::Outline8}});
        // The field that holds this enum is called "spriteType" in templates, not "type".
        ComponentRegistry::RegisterEnum<UISprite::Type>({{"Simple", UISprite::Type::Simple},
                                                         {"Sliced", UISprite::Type::Sliced},
                                                         {"Tiled", UISprite::Type::Tiled},
                                                         {"Filled", UISprite::Type::Filled},
                                                         {"Advanced", UISprite::Type::Advanced}});
        ComponentRegistry::RegisterEnum<UITweener::Style>({{"Once", UITweener::Style::Once},
                                                           {"Loop", UITweener::Style::Loop},
                                                           {"PingPong", UITweener::Style::PingPong}});

        // A panel does not take the shared widget fields, so its depth is registered here on its
        // own. A UIScrollView on the same object shifts clipOffset as it scrolls; the value given
        // here is where that offset starts.
        ComponentRegistry::Register<UIPanel>("UIPanel", [](FieldList<UIPanel>& f) {
            f.Field("depth", &UIPanel::depth)
                .Field("layerOfUI", &UIPanel::layerOfUI)
                .Field("alpha", &UIPanel::alpha)
                .Field("renderQueue", &UIPanel::renderQueue)
                .Field("startingRenderQueue", &UIPanel::startingRenderQueue)
                .Field("clipping", &UIPanel::clipping)
                .Field("baseClipRegion", &UIPanel::baseClipRegion)
                .Field("clipSoftness", &UIPanel::clipSoftness)
                .Field("clipOffset", &UIPanel::clipOffset)
                .Field("cullWhileDragging", &UIPanel::cullWhileDragging);
        });
        // A bare widget has just the shared fields; the lambda is still needed to call the helper
        // with the right T.
        ComponentRegistry::Register<UIWidget>("UIWidget", [](FieldList<UIWidget>& f) { WidgetFields(f); });
        // A label has the shared widget fields plus those for its text, font, layout and effect.
        // The overflow, alignment and effect names come from the enums registered above.
        ComponentRegistry::Register<UILabel>("UILabel", [](FieldList<UILabel>& f) {
            WidgetFields(f);
            f.Field("text", &UILabel::text)
                .Field("bitmapFont", &UILabel::bitmapFont)
                .Field("fontSize", &UILabel::fontSize)
                .Field("overflowMethod", &UILabel::overflowMethod)
                .Field("alignment", &UILabel::alignment)
                .Field("multiLine", &UILabel::multiLine)
                .Field("maxLineCount", &UILabel::maxLineCount)
                .Field("effectStyle", &UILabel::effectStyle)
                .Field("effectColor", &UILabel::effectColor)
                .Field("supportEncoding", &UILabel::supportEncoding)
                .Field("trueTypeFont", &UILabel::trueTypeFont);
        });
        ComponentRegistry::Register<UIFont>("UIFont", [](FieldList<UIFont>& f) {
            f.Field("fontName", &UIFont::fontName).Field("defaultSize", &UIFont::defaultSize);
        });
        // The sprite list is registered together with the size of the texture it refers to.
        // spriteMaterial, which UISprite::material falls back on, is not a template field.
        ComponentRegistry::Register<UIAtlas>("UIAtlas", [](FieldList<UIAtlas>& f) {
            f.Field("texturePath", &UIAtlas::texturePath)
                .Field("textureWidth", &UIAtlas::textureWidth)
                .Field("textureHeight", &UIAtlas::textureHeight)
                .Field("sprites", &UIAtlas::sprites);
        });
        // The member type goes by another name here, so a search for "type" in templates will not
        // find it. customMaterial is left out and has to be set in code.
        ComponentRegistry::Register<UISprite>("UISprite", [](FieldList<UISprite>& f) {
            WidgetFields(f);
            f.Field("atlas", &UISprite::atlas)
                .Field("spriteName", &UISprite::spriteName)
                .Field("spriteType", &UISprite::type);
        });
        // mainTexture is left out, being a picture made in code. The native size is a field
        // because MakePixelPerfect works from it: 200 x 100 with a uvRect half as wide and of full
        // height resizes the widget to 100 x 100.
        ComponentRegistry::Register<UITexture>("UITexture", [](FieldList<UITexture>& f) {
            WidgetFields(f);
            f.Field("texturePath", &UITexture::texturePath)
                .Field("textureWidth", &UITexture::textureWidth)
                .Field("textureHeight", &UITexture::textureHeight)
                .Field("uvRect", &UITexture::uvRect);
        });
        // The thresholds and times that tell a drag, a long press and a double click apart can be
        // set per camera in a template.
        ComponentRegistry::Register<UICamera>("UICamera", [](FieldList<UICamera>& f) {
            f.Field("mouseDragThreshold", &UICamera::mouseDragThreshold)
                .Field("touchDragThreshold", &UICamera::touchDragThreshold)
                .Field("longPressTime", &UICamera::longPressTime)
                .Field("doubleClickTime", &UICamera::doubleClickTime)
                .Field("useMouse", &UICamera::useMouse);
        });
        // Registered by name alone: a template can add the component but sets no fields on it.
        ComponentRegistry::Register<UIEventListener>("UIEventListener");
        ComponentRegistry::Register<UIButton>("UIButton", [](FieldList<UIButton>& f) {
            f.Field("tweenTarget", &UIButton::tweenTarget)
                .Field("hover", &UIButton::hover)
                .Field("pressed", &UIButton::pressed)
                .Field("disabledColor", &UIButton::disabledColor);
        });
        // The current value is not a field: Awake copies startsActive into it, so that is the one
        // to set in a template. The onChange listeners are added in code.
        ComponentRegistry::Register<UIToggle>("UIToggle", [](FieldList<UIToggle>& f) {
            f.Field("group", &UIToggle::group)
                .Field("startsActive", &UIToggle::startsActive)
                .Field("optionCanBeNone", &UIToggle::optionCanBeNone)
                .Field("activeSprite", &UIToggle::activeSprite);
        });
        // Passes value_, which templates know as "value".
        ComponentRegistry::Register<UIProgressBar>(
            "UIProgressBar", [](FieldList<UIProgressBar>& f) { BarFields(f, &UIProgressBar::value_); });
        // The slider has the same template fields as the plain bar; onDragFinished is assigned in
        // code. Although value_ is reached through UISlider, the pointer has the base's type,
        // which is what BarFields expects.
        ComponentRegistry::Register<UISlider>(
            "UISlider", [](FieldList<UISlider>& f) { BarFields(f, &UISlider::value_); });
        // As with the bars, "value" in a template writes the stored member directly.
        ComponentRegistry::Register<UIInput>("UIInput", [](FieldList<UIInput>& f) {
            f.Field("value", &UIInput::value_)
                .Field("label", &UIInput::label)
                .Field("characterLimit", &UIInput::characterLimit);
        });
        // The three tweens repeat one pattern: the shared timing fields first, then from and to.
        // Those two are registered per tween, next to the type they belong to.
        ComponentRegistry::Register<TweenAlpha>("TweenAlpha", [](FieldList<TweenAlpha>& f) {
            TweenerFields(f);
            f.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
        });
        ComponentRegistry::Register<TweenPosition>("TweenPosition", [](FieldList<TweenPosition>& f) {
            TweenerFields(f);
            f.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to);
        });
        ComponentRegistry::Register<TweenScale>("TweenScale", [](FieldList<TweenScale>& f) {
            TweenerFields(f);
            f.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
        });
        ComponentRegistry::Register<UIViewport>("UIViewport", [](FieldList<UIViewport>& f) {
            f.Field("sourceCamera", &UIViewport::sourceCamera)
                .Field("topLeft", &UIViewport::topLeft)
                .Field("bottomRight", &UIViewport::bottomRight)
                .Field("fullSize", &UIViewport::fullSize);
        });
        // Its scrollWheelFactor is separate from the member of the same name in UIScrollView.
        ComponentRegistry::Register<UIDraggableCamera>(
            "UIDraggableCamera", [](FieldList<UIDraggableCamera>& f) {
                f.Field("rootForBounds", &UIDraggableCamera::rootForBounds)
                    .Field("scale", &UIDraggableCamera::scale)
                    .Field("scrollWheelFactor", &UIDraggableCamera::scrollWheelFactor)
                    .Field("smoothDragStart", &UIDraggableCamera::smoothDragStart);
            });
        // These types keep their field lists in their own RegisterType. Calling them inside the
        // initialiser means this function runs them once as well.
        UIScrollView::RegisterType();
        UIDragScrollView::RegisterType();
        UIGrid::RegisterType();
        // The result carries no information; it gives the static a value to hold, which is what
        // makes the block run once.
        return true;
    }();
    (void)done;
}

}  // namespace engine
