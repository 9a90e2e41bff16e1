#include "engine/ui/UIScrollView.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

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
    // A callback may add or remove callbacks: run over a copy. The copy
    // reuses one buffer (scrolling notifies every step and should not
    // allocate); a move made from inside a callback copies afresh.
    if (notifying_) {
        auto callbacks = onClipMove;
        RunClipMove(callbacks);
        return;
    }
    notifying_ = true;
    clipMoveCopy_.assign(onClipMove.begin(), onClipMove.end());
    try {
        RunClipMove(clipMoveCopy_);
    } catch (...) {
        notifying_ = false;
        throw;
    }
    notifying_ = false;
}

void UIScrollView::RunClipMove(std::vector<std::function<void()>>& callbacks) {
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

Vector4 UIScrollView::ContentBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Transform& self = transform();
    for (UIWidget* w : sceneObject()->GetComponentsInChildren<UIWidget>(false)) {
        if (w->sceneObject() == sceneObject() || !w->isActiveAndEnabled()) continue;
        for (const Vector3& corner : w->worldCorners()) {
            Vector3 p = self.InverseTransformPoint(corner);
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return Vector4(minX, minY, maxX - minX, maxY - minY);
}

void UIScrollView::SetDragAmount(float x, float y, bool) {
    Vector4 content = ContentBounds();
    Vector2 centre = clipCenter();
    Vector2 size = clipSize();
    Vector2 target = centre;
    if (content.z > size.x) target.x = content.x + size.x / 2 + x * (content.z - size.x);
    if (content.w > size.y) target.y = content.y + content.w - size.y / 2 - y * (content.w - size.y);
    // Moving the content by d moves the visible area over it by -d.
    MoveRelative(Vector3(centre.x - target.x, centre.y - target.y, 0));
}

void UIScrollView::Awake() {
    startPosition_ = transform().localPosition();
    startClipOffset_ = clipOffset;
}

void UIScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (!pressed && restrictWithinPanel) RestrictWithinBounds();
}

void UIScrollView::RestrictWithinBounds() {
    const Vector4 content = ContentBounds();
    if (content.z == 0 && content.w == 0) return;
    const Vector2 centre = clipCenter();
    const Vector2 size = clipSize();
    const float viewLeft = centre.x - size.x / 2, viewRight = centre.x + size.x / 2;
    const float viewBottom = centre.y - size.y / 2, viewTop = centre.y + size.y / 2;
    // Moving the content by d moves it under the view by d.
    Vector3 d;
    if (movement != Movement::Vertical) {
        if (content.z <= size.x || content.x > viewLeft)
            d.x = viewLeft - content.x;
        else if (content.x + content.z < viewRight)
            d.x = viewRight - (content.x + content.z);
    }
    if (movement != Movement::Horizontal) {
        const float top = content.y + content.w;
        if (content.w <= size.y || top < viewTop)
            d.y = viewTop - top;
        else if (content.y > viewBottom)
            d.y = viewBottom - content.y;
    }
    MoveRelative(d);
}

void UIScrollView::ResetPosition() {
    const Vector3 now = transform().localPosition();
    MoveRelative(startPosition_ - now);
}

std::array<Vector3, 4> UIScrollView::worldCorners() const {
    const Vector2 c = clipCenter();
    const Vector2 h(clipRegion.z / 2, clipRegion.w / 2);
    const Transform& t = transform();
    return {t.TransformPoint(Vector3(c.x - h.x, c.y - h.y, 0)), t.TransformPoint(Vector3(c.x - h.x, c.y + h.y, 0)),
            t.TransformPoint(Vector3(c.x + h.x, c.y + h.y, 0)), t.TransformPoint(Vector3(c.x + h.x, c.y - h.y, 0))};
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
            .Field("dragScale", &UIScrollView::dragScale)
            .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel);
    });
}

}  // namespace engine
