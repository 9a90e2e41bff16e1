/*
 * Holds two independent components. MouseTouchChecker polls the mouse each frame against a
 * rectangle around its widget's position and reports through onHover and onBtnUp; ToggleSelect
 * instead hooks a toggle's change list once in Awake and copies its value to an object's active
 * state.
 */
#include "ui/panels/MouseTouchChecker.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToggle.h"

namespace client {

void MouseTouchChecker::ReadSize() {
    // Without a widget the size keeps its last value. Later changes of the widget's width or
    // height count only after another ReadSize.
    if (const engine::UIWidget* w = widget.Get())
        size = engine::Vector2(static_cast<float>(w->width), static_cast<float>(w->height));
}

void MouseTouchChecker::Awake() {
    if (!widget) widget = sceneObject()->GetComponent<engine::UIWidget>();
    ReadSize();
}

void MouseTouchChecker::Update() {
    if (!engine::Input::GetMouseButton(0) && onHover) onHover(false);
    const engine::UIWidget* w = widget.Get();
    const engine::UIRoot* root = w ? w->root() : nullptr;
    if (!root) return;
    const engine::Vector2 at = root->WorldToScreenPoint(w->transform().position());
    // The size is in UI units; the pointer in pixels.
    const float pixelsPerUnit = 1.0f / root->pixelSizeAdjustment();
    const engine::Vector3 m = engine::Input::mousePosition();
    // The widget's position is taken as the centre, so half the size counts on either side. With a
    // pixelSizeAdjustment of 2, a width of 100 units is 50 pixels, and the pointer is over it up
    // to 25 pixels away.
    const bool over = std::abs(m.x - at.x) <= size.x * pixelsPerUnit / 2 &&
                      std::abs(m.y - at.y) <= size.y * pixelsPerUnit / 2;
    if (over) {
        if (onHover) onHover(true);
        if (engine::Input::GetMouseButtonUp(0) && onBtnUp)
            onBtnUp(w->sceneObject(), engine::Vector2(m.x, m.y));
    } else if (onHover) {
        onHover(false);
    }
}

void MouseTouchChecker::RegisterType() {
    engine::ComponentRegistry::Register<MouseTouchChecker>(
        "MouseTouchChecker",
        [](engine::FieldList<MouseTouchChecker>& f) { f.Field("widget", &MouseTouchChecker::widget); });
}

void ToggleSelect::Awake() {
    auto* toggle = sceneObject()->GetComponent<engine::UIToggle>();
    if (!toggle) return;
    engine::Ref<ToggleSelect> self(this);
    engine::Ref<engine::UIToggle> t(toggle);
    // The toggle's list keeps this lambda, so both objects are held as Refs and tested on each
    // change. activeObj is read at that time, so it may be assigned after Awake.
    toggle->onChange.push_back([self, t] {
        ToggleSelect* s = self.Get();
        engine::SceneObject* obj = s ? s->activeObj.Get() : nullptr;
        if (obj && t) obj->SetActive(t->value());
    });
}

void ToggleSelect::RegisterType() {
    engine::ComponentRegistry::Register<ToggleSelect>("ToggleSelect", [](engine::FieldList<ToggleSelect>& f) {
        f.Field("activeObj", &ToggleSelect::activeObj);
    });
}

}  // namespace client
