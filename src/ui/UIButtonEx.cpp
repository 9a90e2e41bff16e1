/*
 * Passes each event on to its callback when one is set, and ignores it otherwise. Press, release,
 * long press and drag start also hand over the last event position, while hover gives only its
 * flag.
 */
#include "ui/UIButtonEx.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UICamera.h"

namespace client {

UIButtonEx::~UIButtonEx() = default;

void UIButtonEx::OnClick() {
    if (onBtnClick) onBtnClick(sceneObject());
}
void UIButtonEx::OnPress(bool isPressed) {
    // One event serves both directions: true picks onBtnPress, false picks onBtnUp.
    auto& cb = isPressed ? onBtnPress : onBtnUp;
    if (cb) cb(sceneObject(), engine::UICamera::lastEventPosition());
}
void UIButtonEx::OnLongPress() {
    if (onBtnLongPress) onBtnLongPress(sceneObject(), engine::UICamera::lastEventPosition());
}
void UIButtonEx::OnDragStart() {
    if (onDragStart) onDragStart(sceneObject(), engine::UICamera::lastEventPosition());
}
void UIButtonEx::OnHover(bool isOver) {
    if (onHover) onHover(isOver);
}

// The callbacks are set from code, not from templates.
void UIButtonEx::RegisterType() {
    engine::ComponentRegistry::Register<UIButtonEx>("UIButtonEx");
}

}  // namespace client
