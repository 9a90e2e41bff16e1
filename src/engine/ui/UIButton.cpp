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
    if (UIWidget* w = target()) defaultColor = w->color;
}
void UIButton::OnEnable() {
    Tint(hovered_ ? hover : defaultColor);
}
void UIButton::OnDisable() {
    Tint(disabledColor);
}

void UIButton::Tint(const Color& c) {
    if (UIWidget* w = target()) w->color = c;
}

void UIButton::OnHover(bool isOver) {
    hovered_ = isOver;
    Tint(isOver ? hover : defaultColor);
}
void UIButton::OnPress(bool isPressed) {
    Tint(isPressed ? pressed : (hovered_ ? hover : defaultColor));
}

void UIButton::OnClick() {
    NotifyAs(current, this, onClick);
}

}  // namespace engine
