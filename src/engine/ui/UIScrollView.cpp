#include "engine/ui/UIScrollView.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace engine {

void UIScrollView::MoveRelative(const Vector3& delta) {
    Vector3 d = delta;
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    d.z = 0;
    if (d.x == 0 && d.y == 0) return;
    transform().SetLocalPosition(transform().localPosition() + d);
    clipOffset.x -= d.x;
    clipOffset.y -= d.y;
    // A callback may add or remove callbacks: run over a copy.
    auto callbacks = onClipMove;
    for (auto& cb : callbacks) {
        if (!cb) continue;
        try {
            cb();
        } catch (const std::exception& e) {
            Console::LogError(std::string("UIScrollView.onClipMove: ") + e.what());
        }
    }
}

void UIScrollView::Drag(const Vector2& screenDelta) {
    MoveRelative(Vector3(screenDelta.x * dragScale, screenDelta.y * dragScale, 0));
}

void UIScrollView::RegisterType() {
    ComponentRegistry::Register<UIScrollView>("UIScrollView", [](FieldList<UIScrollView>& f) {
        ComponentRegistry::RegisterEnum<UIScrollView::Movement>(
            {{"Horizontal", UIScrollView::Movement::Horizontal},
             {"Vertical", UIScrollView::Movement::Vertical},
             {"Unrestricted", UIScrollView::Movement::Unrestricted}});
        f.Field("movement", &UIScrollView::movement)
            .Field("clipRegion", &UIScrollView::clipRegion)
            .Field("clipOffset", &UIScrollView::clipOffset)
            .Field("dragScale", &UIScrollView::dragScale);
    });
}

}  // namespace engine
