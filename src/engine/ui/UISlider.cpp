/*
 * Turns a press or a drag into a bar value: the pointer's screen position becomes a fraction of
 * the bar's rectangle, flipped as fillDirection asks.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::OnPress(bool isPressed) {
    if (isPressed) {
        SetFromScreen(UICamera::lastEventPosition());
    } else if (onDragFinished) {
        // Called through a copy, so a listener that assigns onDragFinished does not destroy the
        // function it is running in.
        auto fn = onDragFinished;
        fn();
    }
}

void UISlider::OnDrag(Vector2) {
    SetFromScreen(UICamera::lastEventPosition());
}

void UISlider::SetFromScreen(const Vector2& screen) {
    UIWidget* bar = sceneObject()->GetComponent<UIWidget>();
    if (!bar) bar = foregroundWidget.Get();
    if (!bar) return;
    Rect r = bar->screenRect();
    // An empty rectangle would divide by zero below; the value stays as it was.
    if (r.width <= 0 || r.height <= 0) return;
    float fx = (screen.x - r.x) / r.width, fy = (screen.y - r.y) / r.height;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            SetValue(fx);
            break;
        case FillDirection::RightToLeft:
            SetValue(1 - fx);
            break;
        case FillDirection::BottomToTop:
            SetValue(fy);
            break;
        case FillDirection::TopToBottom:
            SetValue(1 - fy);
            break;
    }
}

}  // namespace engine
