#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIPanel;

// A draggable view over the content below its object, clipped by the panel
// on the same object (one is added when the view first needs it). Scrolling
// moves the object by a delta and the panel's clip offset by the opposite
// delta, so the visible region stays where it is on the screen while the
// content under it moves; the panel's clip-move listener hears every move.
// A release after a drag lets the content glide on (momentum) and, when
// restricted, springs it back inside the visible region. Template type name
// "UIScrollView".
class UIScrollView : public Behaviour {
public:
    // Registers "UIScrollView" for templates.
    static void RegisterType();

    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    // Where content smaller than the visible region is placed when restricted.
    UIWidget::Pivot contentPivot = UIWidget::Pivot::TopLeft;
    // Local units per screen pixel of a drag.
    float dragScale = 1.0f;
    // Local units of glide per notch of the mouse wheel.
    float scrollWheelFactor = 0.25f;
    // How much of the drag's speed carries on after the release, in percent
    // of three drag steps.
    float momentumAmount = 35.0f;
    // Whether a release pulls content that was dragged past its ends back
    // inside the visible area.
    bool restrictWithinPanel = true;

    // What the view reports. A copy of the view starts without listeners.
    struct Notifications {
        std::function<void()> dragStarted;
        // Each drag step, after the content moved.
        std::function<void()> dragging;
        // Each step of the glide or the spring-back after a release.
        std::function<void()> momentumMove;
        // The content came to rest after moving.
        std::function<void()> stoppedMoving;
        Notifications() = default;
        Notifications(const Notifications&) {}
        Notifications& operator=(const Notifications&) { return *this; }
    };
    Notifications notifications;

    // The clipping panel on the view's object (added when missing).
    UIPanel* panel();
    const UIPanel* panel() const;
    // The centre of the visible area in the object's local units, and its size.
    Vector2 clipCenter() const;
    Vector2 clipSize() const;

    // Moves the content by `delta` local units (kept to the movement's axis).
    void MoveRelative(const Vector3& delta);
    // A drag of `screenDelta` pixels.
    void Drag(const Vector2& screenDelta);
    // The finger down (stops any glide) or up (starts the glide or the
    // spring-back after a drag).
    void Press(bool pressed);
    bool pressed() const { return pressed_; }
    // A turn of the mouse wheel (up is positive): a glide along the axis.
    void Scroll(float delta);
    // Whether the content is gliding or springing back.
    bool isMoving() const { return gliding_ || springing_; }
    const Vector2& momentum() const { return momentum_; }
    // Moves the content at once so that it covers the visible area along the
    // movement's axes (content smaller than the area goes where the content
    // pivot says).
    void RestrictWithinBounds();
    // The move that RestrictWithinBounds would make (zero inside the bounds).
    Vector3 ConstrainDelta() const;
    // Bounds are measured afresh whenever they are read; kept for callers
    // that ask for a new measure.
    void InvalidateBounds() {}
    // Back to where the content stood when the view started; any glide stops.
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

    // Remaining spring-back distance below which the content snaps home.
    static constexpr float kSpringSnap = 0.5f;
    // Rates (per second) of the glide's decay and of the spring-back.
    static constexpr float kGlideDecay = 9.0f;
    static constexpr float kSpringRate = 13.0f;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vector3 AlongAxis(Vector3 d) const;
    static void Tell(const std::function<void()>& fn, const char* what);
    // Ends any glide or spring-back and drops the momentum.
    void Halt();
    void StartSpringOrStop();
    void Stopped();

    bool pressed_ = false;
    bool dragged_ = false;  // since the last press
    bool gliding_ = false;
    bool springing_ = false;
    Vector2 momentum_;
    Vector3 startPosition_;
};

}  // namespace engine
