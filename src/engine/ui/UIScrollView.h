#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A clipped, draggable view over the content below its object. The visible
// area is `clipRegion` (centre x, centre y, width, height in the object's
// local units) shifted by `clipOffset`. Scrolling moves the object by a
// delta and the clip offset by the opposite delta, so the visible area stays
// where it is on the screen while the content under it moves; every move
// runs the onClipMove callbacks. Template type name "UIScrollView".
class UIScrollView : public Behaviour {
public:
    // Registers "UIScrollView" for templates.
    static void RegisterType();

    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    Vector4 clipRegion{0, 0, 100, 100};
    Vector2 clipOffset{0, 0};
    // Local units per screen pixel of a drag.
    float dragScale = 1.0f;
    std::vector<std::function<void()>> onClipMove;
    // Whether a release pulls content that was dragged past its ends back
    // inside the visible area.
    bool restrictWithinPanel = true;

    // The centre of the visible area in the object's local units.
    Vector2 clipCenter() const { return Vector2(clipRegion.x + clipOffset.x, clipRegion.y + clipOffset.y); }
    Vector2 clipSize() const { return Vector2(clipRegion.z, clipRegion.w); }

    // Moves the content by `delta` local units (kept to the movement's axis).
    void MoveRelative(const Vector3& delta);
    // A drag of `screenDelta` pixels.
    void Drag(const Vector2& screenDelta);
    // The finger down or up; lifting it restricts the content when asked.
    void Press(bool pressed);
    bool pressed() const { return pressed_; }
    // Moves the content so that it covers the visible area along the
    // movement's axes (content smaller than the area goes to its top, left).
    void RestrictWithinBounds();
    // Bounds are measured afresh whenever they are read; kept for callers
    // that ask for a new measure.
    void InvalidateBounds() {}
    // Back to where the content stood when the view started.
    void ResetPosition();
    // The world corners of the visible area: bottom left, top left, top
    // right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

    // The rectangle (x, y: bottom left; z, w: size) of every active widget
    // below the object, in the object's local units; zero without one.
    Vector4 ContentBounds() const;
    // Moves the content so the visible area sits at a fraction of the
    // scrollable range on each axis of the movement: x 0 left .. 1 right,
    // y 0 top .. 1 bottom. An axis whose content fits the area stays. The
    // view has no scroll bars of its own, so `updateScrollbars` changes
    // nothing further.
    void SetDragAmount(float x, float y, bool updateScrollbars);

protected:
    void Awake() override;

private:
    static void RunClipMove(std::vector<std::function<void()>>& callbacks);

    bool pressed_ = false;
    bool notifying_ = false;
    std::vector<std::function<void()>> clipMoveCopy_;
    Vector3 startPosition_;
    Vector2 startClipOffset_;
};

}  // namespace engine
