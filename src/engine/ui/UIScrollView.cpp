/*
 * Scrolls content by moving its own object and shifting the panel's clip offset the opposite way.
 * Drags, glides, springs, SetDragAmount and ResetPosition all move through MoveRelative, which
 * keeps the two in step. Drag builds momentum, and a release or the wheel starts a glide that
 * LateUpdate plays out. When it ends or leaves the bounds, ConstrainDelta says how far the content
 * must spring back, and Stopped reports the rest.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"

namespace engine {

UIPanel* UIScrollView::panel() {
    SceneObject* o = sceneObject();
    if (!o) return nullptr;
    if (auto* p = o->GetComponent<UIPanel>()) return p;
    // Only this overload adds a missing panel; the const one returns null, and its callers handle
    // that.
    return o->AddComponent<UIPanel>();
}

const UIPanel* UIScrollView::panel() const {
    return sceneObject() ? sceneObject()->GetComponent<UIPanel>() : nullptr;
}

Vector2 UIScrollView::clipCenter() const {
    const UIPanel* p = panel();
    return p ? p->clipCenter() : Vector2();
}

Vector2 UIScrollView::clipSize() const {
    const UIPanel* p = panel();
    return p ? p->clipSize() : Vector2();
}

Vector3 UIScrollView::AlongAxis(Vector3 d) const {
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    d.z = 0;
    return d;
}

void UIScrollView::MoveRelative(const Vector3& delta) {
    const Vector3 d = AlongAxis(delta);
    // A move across the locked axis ends here, so the clip-move listener hears nothing of it.
    if (d.x == 0 && d.y == 0) return;
    transform().SetLocalPosition(transform().localPosition() + d);
    // The region is measured in this object's space and would travel with it. Moving the object by
    // 30 shifts the offset by -30, which holds the region still.
    if (UIPanel* p = panel()) p->MoveClipOffset(Vector2(-d.x, -d.y));
}

void UIScrollView::Tell(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    // A failing handler is logged here, so the state changes that follow the call still happen.
    try {
        fn();
    } catch (const std::exception& e) {
        Console::LogError(std::string("UIScrollView.") + what + ": " + e.what());
    }
}

void UIScrollView::Halt() {
    // Stops without telling stoppedMoving; Stopped is the one that reports.
    gliding_ = springing_ = false;
    momentum_ = Vector2();
}

void UIScrollView::Drag(const Vector2& screenDelta) {
    // The first step after a press begins the drag, and momentum left from before is dropped.
    if (!dragged_) {
        dragged_ = true;
        Halt();
        Tell(notifications.dragStarted, "dragStarted");
    }
    const Vector3 d = AlongAxis(Vector3(screenDelta.x * dragScale, screenDelta.y * dragScale, 0));
    MoveRelative(d);
    // The glide follows the last steps more than the first: a blend that
    // leans two thirds on the newest step.
    const float carry = momentumAmount * 0.03f;
    // Momentum is the distance still to glide. With a carry of 3, steady steps of 10 build it to
    // 20, then 26.7, and towards 30.
    momentum_.x = momentum_.x * (1.0f / 3) + d.x * carry * (2.0f / 3);
    momentum_.y = momentum_.y * (1.0f / 3) + d.y * carry * (2.0f / 3);
    Tell(notifications.dragging, "dragging");
}

void UIScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        dragged_ = false;
        Halt();
        return;
    }
    const bool dragged = dragged_;
    // Cleared on release too, so the next drag announces its start even without a new press.
    dragged_ = false;
    // Enough momentum starts a glide, and the bounds are left to LateUpdate. A slower release goes
    // on to the spring check below.
    if (dragged && (std::fabs(momentum_.x) >= kSpringSnap || std::fabs(momentum_.y) >= kSpringSnap)) {
        gliding_ = true;
        return;
    }
    momentum_ = Vector2();
    // A release without a drag still pulls stray content home.
    if (restrictWithinPanel) {
        const Vector3 d = ConstrainDelta();
        if (d.x != 0 || d.y != 0) {
            springing_ = true;
            return;
        }
    }
    // Only a drag reports its stop here; a tap with nothing to pull home stays silent.
    if (dragged) Stopped();
}

void UIScrollView::Scroll(float delta) {
    if (scrollWheelFactor == 0 || delta == 0) return;
    const float amount = delta * scrollWheelFactor * 100.0f;
    // The wheel's up shows what lies above (or to the left).
    momentum_ = movement == Movement::Horizontal ? Vector2(amount, 0) : Vector2(0, -amount);
    springing_ = false;
    gliding_ = true;
}

void UIScrollView::StartSpringOrStop() {
    gliding_ = false;
    momentum_ = Vector2();
    const Vector3 d = restrictWithinPanel ? ConstrainDelta() : Vector3();
    if (d.x != 0 || d.y != 0) {
        springing_ = true;
        return;
    }
    Stopped();
}

void UIScrollView::Stopped() {
    springing_ = gliding_ = false;
    Tell(notifications.stoppedMoving, "stoppedMoving");
}

void UIScrollView::LateUpdate() {
    // A held press freezes glide and spring; Drag moves the content meanwhile.
    if (pressed_ || (!gliding_ && !springing_)) return;
    const float dt = Time::unscaledDeltaTime();
    if (gliding_) {
        // The content glides the rest of the momentum away, a fixed share a
        // second; past the bounds the glide ends and the spring takes over.
        const float share = 1.0f - std::exp(-kGlideDecay * dt);
        // The exponential share does not depend on the frame rate: two frames of dt leave as much
        // momentum as one of 2 * dt.
        Vector3 step(momentum_.x * share, momentum_.y * share, 0);
        const bool last =
            std::fabs(momentum_.x - step.x) < kSpringSnap && std::fabs(momentum_.y - step.y) < kSpringSnap;
        // A share of the rest never reaches zero, so once less than kSpringSnap would remain, this
        // step takes all of it.
        if (last) step = Vector3(momentum_.x, momentum_.y, 0);
        // Reduced before the handlers run, so momentum that a handler sets through Scroll is not
        // cut by this step.
        momentum_.x -= step.x;
        momentum_.y -= step.y;
        MoveRelative(step);
        Tell(notifications.momentumMove, "momentumMove");
        const Vector3 out = restrictWithinPanel ? ConstrainDelta() : Vector3();
        if (last || out.x != 0 || out.y != 0) StartSpringOrStop();
        return;
    }
    // Measured anew each frame, so the target follows content that changes size during the spring.
    const Vector3 d = ConstrainDelta();
    // The cap makes a long frame land on the target instead of passing it. At a share of 0.2,
    // content 50 units off moves 10, then 8.
    const float share = std::min(1.0f, kSpringRate * dt);
    Vector3 step = d * share;
    const bool home = std::fabs(d.x) < kSpringSnap && std::fabs(d.y) < kSpringSnap;
    if (home) step = d;
    MoveRelative(step);
    Tell(notifications.momentumMove, "momentumMove");
    if (home) Stopped();
}

void UIScrollView::OnDisable() {
    Halt();
}

Vector4 UIScrollView::ContentBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Transform& self = transform();
    for (UIWidget* w : sceneObject()->GetComponentsInChildren<UIWidget>(false)) {
        // The view's own widget is not content and must not widen the bounds.
        if (w->sceneObject() == sceneObject() || !w->isActiveAndEnabled()) continue;
        for (const Vector3& corner : w->worldCorners()) {
            // Local to this object, the same space as clipCenter and clipSize, so the two can be
            // compared directly.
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
    // Left, bottom, width and height; all zero when no widget counts.
    return Vector4(minX, minY, maxX - minX, maxY - minY);
}

void UIScrollView::SetDragAmount(float x, float y, bool) {
    Vector4 content = ContentBounds();
    Vector2 centre = clipCenter();
    Vector2 size = clipSize();
    Vector2 target = centre;
    // Content from 0 to 400 in a view 100 wide puts the centre at 50 for x = 0 and at 350 for x =
    // 1. An axis whose content fits keeps its centre and does not move.
    if (content.z > size.x) target.x = content.x + size.x / 2 + x * (content.z - size.x);
    // y counts down from the top: 0 shows the top of the content, 1 the bottom.
    if (content.w > size.y) target.y = content.y + content.w - size.y / 2 - y * (content.w - size.y);
    // Moving the content by d moves the visible area over it by -d.
    MoveRelative(Vector3(centre.x - target.x, centre.y - target.y, 0));
}

void UIScrollView::Awake() {
    // ResetPosition returns here, so it must be read before any scrolling.
    startPosition_ = transform().localPosition();
}

void UIScrollView::RestrictWithinBounds() {
    MoveRelative(ConstrainDelta());
}

Vector3 UIScrollView::ConstrainDelta() const {
    const Vector4 content = ContentBounds();
    // Without this, an empty view would align a box of no size and shift itself.
    if (content.z == 0 && content.w == 0) return Vector3();
    const Vector2 centre = clipCenter();
    const Vector2 size = clipSize();
    const float viewLeft = centre.x - size.x / 2, viewRight = centre.x + size.x / 2;
    const float viewBottom = centre.y - size.y / 2, viewTop = centre.y + size.y / 2;
    const Vector2 pivot = UIWidget::PivotOffset(contentPivot);
    // Moving the content by d moves it under the view by d.
    Vector3 d;
    if (movement != Movement::Vertical) {
        // Content that fits is placed by the pivot: 40 units starting at -10 in a view from -50 to
        // 50 with pivot.x 0.5 move by -50 + 30 + 10 = -10, to the middle. Larger content moves
        // only to close a gap: a left edge at -30 moves by -20.
        if (content.z <= size.x)
            d.x = viewLeft + (size.x - content.z) * pivot.x - content.x;
        else if (content.x > viewLeft)
            d.x = viewLeft - content.x;
        else if (content.x + content.z < viewRight)
            d.x = viewRight - (content.x + content.z);
    }
    if (movement != Movement::Horizontal) {
        const float top = content.y + content.w;
        // Measured from the top edge, so a pivot.y of 1 puts the content's top at the view's top.
        if (content.w <= size.y)
            d.y = viewTop - (size.y - content.w) * (1 - pivot.y) - top;
        else if (top < viewTop)
            d.y = viewTop - top;
        else if (content.y > viewBottom)
            d.y = viewBottom - content.y;
    }
    return d;
}

void UIScrollView::ResetPosition() {
    Halt();
    const Vector3 now = transform().localPosition();
    // Going through MoveRelative takes the clip offset back too; a one-axis view returns along
    // that axis only.
    MoveRelative(startPosition_ - now);
}

std::array<Vector3, 4> UIScrollView::worldCorners() const {
    if (const UIPanel* p = panel()) return p->regionWorldCorners();
    // Without a panel the region shrinks to the object's position, four equal corners.
    const Vector3 o = transform().position();
    return {o, o, o, o};
}

void UIScrollView::RegisterType() {
    ComponentRegistry::Register<UIScrollView>("UIScrollView", [](FieldList<UIScrollView>& f) {
        // The names are registered just ahead of the movement field whose values they stand for.
        ComponentRegistry::RegisterEnum<UIScrollView::Movement>(
            {{"Horizontal", UIScrollView::Movement::Horizontal},
             {"Vertical", UIScrollView::Movement::Vertical},
             {"Unrestricted", UIScrollView::Movement::Unrestricted}});
        f.Field("movement", &UIScrollView::movement)
            .Field("contentPivot", &UIScrollView::contentPivot)
            .Field("dragScale", &UIScrollView::dragScale)
            .Field("scrollWheelFactor", &UIScrollView::scrollWheelFactor)
            .Field("momentumAmount", &UIScrollView::momentumAmount)
            .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel);
    });
}

}  // namespace engine
