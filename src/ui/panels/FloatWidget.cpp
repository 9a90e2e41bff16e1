/*
 * Moves an object with the pointer by working in screen pixels and converting back to world space
 * through the UIRoot above it. Start wires the press event to OnPress and OnRelease; OnPress
 * stores the offset from pointer to object, Update applies it while dragging_ is set, and
 * OnRelease clamps the final place. Without a root the object is not moved.
 */
#include "ui/panels/FloatWidget.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"

namespace client {

namespace {
engine::Vector2 PointerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 m = engine::Input::mousePosition();
    return engine::Vector2(m.x, m.y);
}
}  // namespace

void FloatWidget::Start() {
    engine::SceneObject* target = btn.Get() ? btn.Get() : sceneObject();
    // The target may be another object whose listener outlives this component, so the lambda holds
    // a Ref and tests it instead of capturing a raw this.
    engine::Ref<FloatWidget> self(this);
    engine::UIEventListener::Get(target)->onPress = [self](engine::SceneObject*, bool pressed) {
        if (!self) return;
        if (pressed)
            self->OnPress(engine::UICamera::lastEventPosition());
        else
            self->OnRelease();
    };
}

void FloatWidget::OnPress(const engine::Vector2& screen) {
    const auto* root = sceneObject()->GetComponentInParent<engine::UIRoot>();
    if (!root) return;
    sinceRelease_ = 0;
    dragging_ = true;
    const engine::Vector2 at = root->WorldToScreenPoint(transform().position());
    // Keeps the object from jumping to the pointer: an object at x 300 grabbed at 290 stores 10,
    // so a pointer at 400 puts it at 410.
    grabOffset_ = engine::Vector3(at.x - screen.x, at.y - screen.y, 0);
}

void FloatWidget::Update() {
    if (!dragging_) {
        sinceRelease_ += engine::Time::deltaTime();
        return;
    }
    const auto* root = sceneObject()->GetComponentInParent<engine::UIRoot>();
    if (!root) return;
    const engine::Vector2 p = PointerPosition();
    engine::Vector3 world =
        root->ScreenToWorldPoint(engine::Vector2(p.x + grabOffset_.x, p.y + grabOffset_.y));
    world.z = transform().position().z;
    transform().SetPosition(world);
}

void FloatWidget::OnRelease() {
    // Cleared before the root check, so the drag ends even when there is no root to clamp against.
    dragging_ = false;
    const auto* root = sceneObject()->GetComponentInParent<engine::UIRoot>();
    if (!root) return;
    engine::Vector2 at = root->WorldToScreenPoint(transform().position());
    const float border = static_cast<float>(BORDER);
    // std::clamp needs its lower bound not above its upper one, hence the inner max. Width 800
    // with BORDER 10 allows 10 to 790; width 15 would give 5 as the upper bound, so both become
    // 10.
    at.x = std::clamp(at.x, border, std::max(border, static_cast<float>(engine::Screen::width()) - border));
    at.y = std::clamp(at.y, border, std::max(border, static_cast<float>(engine::Screen::height()) - border));
    engine::Vector3 world = root->ScreenToWorldPoint(at);
    world.z = transform().position().z;
    transform().SetPosition(world);
}

void FloatWidget::RegisterType() {
    engine::ComponentRegistry::Register<FloatWidget>("FloatWidget", [](engine::FieldList<FloatWidget>& f) {
        f.Field("BORDER", &FloatWidget::BORDER).Field("btn", &FloatWidget::btn);
    });
}

}  // namespace client
