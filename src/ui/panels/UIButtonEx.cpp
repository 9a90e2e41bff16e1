/*
 * Turns the toolkit's pointer events into the game's button callbacks. OnPress starts and stops
 * the hold timer, Update advances it together with the click cooldown, and OnClick consults that
 * cooldown before reporting.
 */
#include "ui/panels/UIButtonEx.h"

#include "effects/audio/ZQAudioMgr.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "foundation/events/EventDispatcher.h"

namespace client {

UIButtonEx::~UIButtonEx() = default;

void UIButtonEx::OnClick() {
    if (engine::Input::touchCount() > 1) return;
    // Played before the cooldown test, so a throttled click is still heard.
    if (audioType == ButtonAudioType::Normal) ZQSystem::ZQAudioMgr::instance().PlaySound(kClickSound);
    if (clickCooldown > 0) return;
    // Restarted by accepted clicks only; rapid clicking does not keep extending the wait.
    clickCooldown = clickFreqLimit;
    // Without a click callback neither the event nor the return to the normal state follows.
    if (!onBtnClick) return;
    onBtnClick(sceneObject());
    EventDispatcher::instance().DispatchEvent(kClickEvent, {engine::Value(sceneObject())});
    SetNormalState();
}

void UIButtonEx::OnPress(bool isPressed) {
    engine::UIButton::OnPress(isPressed);
    isPressing = isPressed;
    // Cleared on press and release alike, so separate short presses never add up to a long one.
    pressTime = 0;
    pressPosition_ = engine::UICamera::lastEventPosition();
    auto& cb = isPressed ? onBtnPress : onBtnUp;
    if (cb) cb(sceneObject(), pressPosition_);
}

void UIButtonEx::OnDragStart() {
    if (onDragStart) onDragStart(sceneObject(), engine::UICamera::lastEventPosition());
}

void UIButtonEx::OnHover(bool isOver) {
    engine::UIButton::OnHover(isOver);
    if (onHover) onHover(isOver);
}

// Real frame time, as the toolkit's own pointer timing: a paused game
// (time scale 0) must not hold its buttons throttled.
void UIButtonEx::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // With 0.2 left and frames of 0.06, the fourth frame brings it to -0.04 and clicks are
    // accepted again.
    if (clickCooldown > 0) clickCooldown -= dt;
    if (!isPressing) return;
    pressTime += dt;
    if (pressTime > longPressTime) {
        // Cleared before the callback, which limits a hold to one report; the position passed is
        // where the press began.
        isPressing = false;
        pressTime = 0;
        if (onBtnLongPress) onBtnLongPress(sceneObject(), pressPosition_);
    }
}

void UIButtonEx::RegisterType() {
    engine::ComponentRegistry::RegisterEnum<ButtonAudioType>(
        {{"None", ButtonAudioType::None}, {"Normal", ButtonAudioType::Normal}});
    engine::ComponentRegistry::Register<UIButtonEx>("UIButtonEx", [](engine::FieldList<UIButtonEx>& f) {
        f.Field("clickFreqLimit", &UIButtonEx::clickFreqLimit)
            .Field("longPressTime", &UIButtonEx::longPressTime)
            .Field("audioType", &UIButtonEx::audioType);
    });
}

}  // namespace client
