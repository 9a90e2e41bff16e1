/*
 * Keeps the list of enabled widgets and does the geometry of a widget: its corners from size and
 * pivot, its place from its anchors, and its rectangle and hit test on the screen. localCorners is
 * the base that world corners, screen rectangle, hit test and collider are built on. Anchors are
 * resolved in the space of the widget's parent, since the result is written to the local position.
 * Screen conversions go through the nearest UIRoot above the widget, and panel and root are looked
 * up anew on each call.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the list exists however early a widget is
// enabled.
std::vector<UIWidget*>& Live() {
    static std::vector<UIWidget*> widgets;
    return widgets;
}
// Does nothing for a widget that is not listed, so OnDisable and OnDestroy can both call it.
void Forget(UIWidget* w) {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), w), v.end());
}
}  // namespace

void UIAnchor::DescribeFields(FieldList<UIAnchor>& f) {
    f.Field("target", &UIAnchor::target)
        .Field("relative", &UIAnchor::relative)
        .Field("absolute", &UIAnchor::absolute);
}

bool UIWidget::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

namespace {
// The target's rectangle in `space` (the widget's parent; null: world):
// min x, min y, max x, max y.
Vector4 TargetRect(SceneObject* target, const Transform* space) {
    std::array<Vector3, 4> corners;
    if (auto* root = target->GetComponent<UIRoot>()) {
        const float h = root->activeHeight();
        // The root's rectangle is centred on it and takes the screen's aspect: an active height of
        // 720 on a 1920 x 1080 screen gives a width of 1280, so x runs from -640 to 640. A screen
        // height of 0 gives a square instead of a division by zero.
        const float w = Screen::height() > 0 ? h * static_cast<float>(Screen::width()) / Screen::height() : h;
        corners = {Vector3(-w / 2, -h / 2, 0), Vector3(-w / 2, h / 2, 0), Vector3(w / 2, h / 2, 0),
                   Vector3(w / 2, -h / 2, 0)};
        for (auto& c : corners) c = target->transform().TransformPoint(c);
    } else if (auto* widget = target->GetComponent<UIWidget>()) {
        corners = widget->worldCorners();
    } else {
        Vector3 p = target->transform().position();
        corners = {p, p, p, p};
    }
    // Starts inverted so that the first corner replaces all four bounds. All corners are measured
    // because a rotated target has its extremes at any of them; the result is the box around it
    // along the axes of `space`.
    Vector4 r(1e30f, 1e30f, -1e30f, -1e30f);
    for (auto& c : corners) {
        Vector3 l = space ? space->InverseTransformPoint(c) : c;
        r.x = std::min(r.x, l.x);
        r.y = std::min(r.y, l.y);
        r.z = std::max(r.z, l.x);
        r.w = std::max(r.w, l.y);
    }
    return r;
}

// Needs an anchor whose target is set. For a target from -640 to 640, relative 1 and absolute -20
// give 620.
float Side(const UIAnchor& a, const Transform* space, bool horizontal) {
    Vector4 r = TargetRect(a.target.Get(), space);
    float lo = horizontal ? r.x : r.y, hi = horizontal ? r.z : r.w;
    return lo + (hi - lo) * a.relative + static_cast<float>(a.absolute);
}
}  // namespace

void UIWidget::UpdateAnchors() {
    if (!isAnchored() || !sceneObject()) return;
    anchoredScreenW_ = Screen::width();
    anchoredScreenH_ = Screen::height();
    const Transform* space = transform().parent();
    Vector3 pos = transform().localPosition();
    const Vector2 piv = pivotOffset();
    // Resolves one axis, writing the size and the pivot's coordinate through references. An axis
    // without targets keeps both.
    auto axis = [&](const UIAnchor& lo, const UIAnchor& hi, bool horizontal, int& size, float& at,
                    float pivot) {
        const bool hasLo = static_cast<bool>(lo.target), hasHi = static_cast<bool>(hi.target);
        if (hasLo && hasHi) {
            float a = Side(lo, space, horizontal), b = Side(hi, space, horizontal);
            // For sides at -630 and 620 the size is 1250, and a centred pivot lands at -630 + 625
            // = -5. When the sides meet or cross, the minimum size applies and the low side stays
            // in place.
            size = std::max(kMinSize, static_cast<int>(std::lround(b - a)));
            at = a + pivot * static_cast<float>(size);
        } else if (hasLo) {
            at = Side(lo, space, horizontal) + pivot * static_cast<float>(size);
        } else if (hasHi) {
            // The pivot lies (1 - pivot) of the size before the high side: side 620, size 100 and
            // pivot 0.5 give 570.
            at = Side(hi, space, horizontal) - (1 - pivot) * static_cast<float>(size);
        }
    };
    axis(leftAnchor, rightAnchor, true, width, pos.x, piv.x);
    axis(bottomAnchor, topAnchor, false, height, pos.y, piv.y);
    transform().SetLocalPosition(pos);
}

void UIWidget::Start() {
    UpdateAnchors();
}

// Only a change of screen size is noticed here; after moving or resizing a target, call
// UpdateAnchors.
void UIWidget::Update() {
    if (isAnchored() && (Screen::width() != anchoredScreenW_ || Screen::height() != anchoredScreenH_))
        UpdateAnchors();
}

// This is the live list, not a copy: enabling or disabling a widget while looping over it
// invalidates the loop's iterators.
const std::vector<UIWidget*>& UIWidget::list() {
    return Live();
}
void UIWidget::OnEnable() {
    auto& v = Live();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    if (autoResizeBoxCollider) ResizeCollider();
}
void UIWidget::OnDisable() {
    Forget(this);
}
void UIWidget::OnDestroy() {
    Forget(this);
}

Vector2 UIWidget::pivotOffset() const {
    return PivotOffset(pivot);
}

Vector2 UIWidget::PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only for a value outside the enum, which is treated as Center.
    return {0.5f, 0.5f};
}

// The pivot is the local origin: a 100 x 50 widget with pivot TopLeft spans x 0 to 100 and y -50
// to 0. Callers rely on index 0 being the bottom left and index 2 the top right.
std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 p = pivotOffset();
    float x0 = -p.x * width, y0 = -p.y * height;
    float x1 = x0 + width, y1 = y0 + height;
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    auto c = localCorners();
    for (auto& v : c) v = transform().TransformPoint(v);
    return c;
}

Rect UIWidget::screenRect() const {
    UIRoot* r = root();
    if (!r) return {};
    auto c = worldCorners();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 s = r->WorldToScreenPoint(c[i]);
        // The first corner seeds the bounds; starting from the zeros would pull the screen's
        // origin into the rectangle.
        if (i == 0) {
            minX = maxX = s.x;
            minY = maxY = s.y;
        } else {
            minX = std::min(minX, s.x);
            maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool UIWidget::ContainsScreenPoint(const Vector2& screen) const {
    UIRoot* r = root();
    if (!r) return false;
    // Into the widget's own plane, so rotated and scaled widgets hit right.
    Vector3 local = transform().InverseTransformPoint(r->ScreenToWorldPoint(screen));
    auto c = localCorners();
    // Slack in local units, so a point on an edge is not lost to rounding in the two conversions.
    const float eps = 1e-3f;
    return local.x >= c[0].x - eps && local.x <= c[2].x + eps && local.y >= c[0].y - eps &&
           local.y <= c[2].y + eps;
}

void UIWidget::ResizeCollider() {
    auto* box = sceneObject() ? sceneObject()->GetComponent<BoxCollider>() : nullptr;
    if (!box) return;
    const auto c = localCorners();
    // The centre is off the origin unless the pivot is Center: 100 x 50 with pivot TopLeft gives
    // (50, -25).
    box->center = Vector3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0);
    box->size = Vector3(static_cast<float>(width), static_cast<float>(height), 0);
}

UIPanel* UIWidget::panel() const {
    return sceneObject() ? sceneObject()->GetComponentInParent<UIPanel>() : nullptr;
}
UIRoot* UIWidget::root() const {
    return sceneObject() ? sceneObject()->GetComponentInParent<UIRoot>() : nullptr;
}

int UIWidget::CalculateNextDepth(const SceneObject* object) {
    if (!object) return 0;
    int next = 0;
    bool any = false;
    for (const UIWidget* w : object->GetComponentsInChildren<UIWidget>(true)) {
        // The first widget sets the value without a comparison to 0, so negative depths count: -5
        // and -3 give -2.
        next = any ? std::max(next, w->depth + 1) : w->depth + 1;
        any = true;
    }
    return next;
}

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    return color.a * (p ? p->finalAlpha() : 1.0f);
}

}  // namespace engine
