/*
 * Colours a widget to match the button's state: enabling, disabling and pointer events pick the
 * state, Tint writes its colour to the target, and a click goes out through NotifyAs.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UINotify.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton* UIButton::current = nullptr;

UIWidget* UIButton::target() const {
    if (UIWidget* w = tweenTarget.Get()) return w;
    return sceneObject() ? sceneObject()->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Awake() {
    // Saves the widget's own colour as the normal one; this has to come before the first Tint,
    // which overwrites it.
    if (UIWidget* w = target()) defaultColor = w->color;
}
void UIButton::OnEnable() {
    Tint(hovered_ ? State::Hover : State::Normal);
}
void UIButton::OnDisable() {
    Tint(State::Disabled);
}

void UIButton::Tint(State state) {
    state_ = state;
    const Color& c = state == State::Hover      ? hover
                     : state == State::Pressed  ? pressed
                     : state == State::Disabled ? disabledColor
                                                : defaultColor;
    if (UIWidget* w = target()) w->color = c;
}

void UIButton::SetNormalState() {
    hovered_ = false;
    Tint(State::Normal);
}

void UIButton::OnHover(bool isOver) {
    hovered_ = isOver;
    Tint(isOver ? State::Hover : State::Normal);
}
void UIButton::OnPress(bool isPressed) {
    // hovered_ is kept apart from state_ because a press replaces the state, and the release needs
    // to know which colour to return to.
    Tint(isPressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void UIButton::OnClick() {
    NotifyAs(current, this, onClick);
}

}  // namespace engine
