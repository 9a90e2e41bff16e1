#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class SceneObject;
class UIPanel;
class UIRoot;
template <class T>
class FieldList;

// One side of a widget tied to a target's rectangle: the side sits at
// `relative` (0, 0.5 or 1) across the target's rectangle along its axis,
// plus `absolute` UI units. The rectangle of a UI root is the screen's; of
// an object with a widget, the widget's; of another object, its position.
// Without a target the side is free.
struct UIAnchor {
    Ref<SceneObject> target;
    float relative = 0;
    int absolute = 0;

    static void DescribeFields(FieldList<UIAnchor>& f);
};

// A UI widget: a rectangle of `width` x `height` UI units placed on its
// object's position by its pivot, with a colour (alpha included) and a depth
// that orders it among the widgets of its panel. Template type name "UIWidget".
class UIWidget : public Behaviour {
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Color color = Color::white;
    int depth = 0;
    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    // Counts the widget as a target of pointer events even without an event
    // handler on its object (a blocker over what is behind it).
    bool raycastTarget = false;
    // The part of the rectangle that is drawn, as fractions of it: (left,
    // bottom, right, top); progress bars set it on their foreground.
    Vector4 drawRegion{0, 0, 1, 1};
    // Keeps a box collider on the object the widget's size (centre and
    // extent of its rectangle, depth 0) whenever the widget is enabled or
    // resized through SetDimensions.
    bool autoResizeBoxCollider = false;

    // Sides tied to targets (templates: "leftAnchor", ... with "target",
    // "relative", "absolute"). They are resolved when the widget starts,
    // when the screen's size changes and on UpdateAnchors; a side pair sets
    // the size along its axis, a single side moves the widget and keeps it.
    UIAnchor leftAnchor;
    UIAnchor rightAnchor;
    UIAnchor bottomAnchor;
    UIAnchor topAnchor;
    bool isAnchored() const;
    // Places the widget by its anchors now (nothing when it has none).
    void UpdateAnchors();

    // The toolkit never makes a widget narrower or lower than this through
    // SetWidth / SetHeight.
    static constexpr int kMinSize = 2;
    void SetWidth(int w) { width = w < kMinSize ? kMinSize : w; }
    void SetHeight(int h) { height = h < kMinSize ? kMinSize : h; }

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
    Vector2 pivotOffset() const;
    static Vector2 PivotOffset(Pivot pivot);
    void SetDimensions(int w, int h) {
        width = w;
        height = h;
        if (autoResizeBoxCollider) ResizeCollider();
    }
    // Fits the object's box collider, when it has one, to the widget.
    void ResizeCollider();

    // Corners in the object's local space: bottom left, top left, top right,
    // bottom right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The widget's rectangle in screen pixels (origin bottom left) under its
    // root's scaling; empty without a root.
    Rect screenRect() const;
    // Whether a screen point falls inside the widget (edges included).
    bool ContainsScreenPoint(const Vector2& screen) const;

    // The nearest panel and root at or above the widget (null when none).
    UIPanel* panel() const;
    UIRoot* root() const;
    // Colour alpha times the panel's final alpha.
    float finalAlpha() const;

    // The native size of what the widget shows; the default keeps its size.
    virtual void MakePixelPerfect() {}

    // One above the highest depth of the widgets on the object and below it,
    // inactive ones included (0 with none): the depth for a widget added there.
    static int CalculateNextDepth(const SceneObject* object);

    // The enabled widgets on active objects, in the order they were enabled.
    static const std::vector<UIWidget*>& list();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The screen size the anchors were last resolved for.
    int anchoredScreenW_ = -1;
    int anchoredScreenH_ = -1;
};

}  // namespace engine

// The widget kinds, so that this one include gives them all.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
