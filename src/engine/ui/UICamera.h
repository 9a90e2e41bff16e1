#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class SceneObject;
class UIWidget;

// Routes pointer input to the UI. Each frame the first enabled UI camera
// reads engine::Input (the mouse, left button, and every touch by finger
// id) and sends events to the topmost widget under the pointer: the widget
// of the panel latest in UIPanel::list(), then of the highest depth, then
// the one created last. Only widgets that are event targets count: their
// object has an enabled IPointerHandler component, or the widget has
// raycastTarget set. An enabled box collider on the object is hit in place
// of the widget's rectangle (a 1 x 1 item with a large box is pressed all
// over the box), and nothing is hit outside the visible region of a
// clipping panel above it. Template type name "UICamera".
//
// In tests, inject input and step frames:
//   Input::SetMousePosition({x, y, 0}); Input::PressMouseButton(0); driver.Step();
//   Input::ReleaseMouseButton(0); driver.Step();                 // OnPress(false), OnClick
// or Input::SetTouches({{id, pos, {}, TouchPhase::Began}}), then Moved /
// Ended, a frame each. Positions are screen pixels, origin bottom left.
class UICamera : public Behaviour {
public:
    // Movement in pixels before a press turns into a drag.
    float mouseDragThreshold = 4.0f;
    float touchDragThreshold = 40.0f;
    // Seconds (unscaled) of holding before OnLongPress.
    float longPressTime = 0.5f;
    // Seconds (unscaled) between two clicks that make a double click.
    float doubleClickTime = 0.25f;
    // Seconds (unscaled) the mouse rests on an object before OnTooltip(true).
    float tooltipDelay = 1.0f;
    // Whether the mouse drives events (touches always do).
    bool useMouse = true;

    // The camera that routes events this frame (the first enabled one), or null.
    static UICamera* current();
    // The topmost event target at a screen point, or null.
    static UIWidget* Raycast(const Vector2& screen);
    // The primary pointer: the first touch, else the mouse's left button.
    static bool IsPrimaryPointerHeld();
    // Its screen position: the first touch's, else the mouse's.
    static Vector2 PrimaryPointerPosition();
    // An event target of the UI lies under the primary pointer, so a press
    // there belongs to the UI and not to the play field behind it.
    static bool IsPointerOverUI();
    // The screen position of the event being delivered (of the last one after it).
    static Vector2 lastEventPosition();
    // The pointer of that event: -1 for the mouse, else the touch's finger id.
    static int currentTouchId();
    // The object under the mouse, and the object the mouse pressed (null when none).
    static SceneObject* hoveredObject();
    static SceneObject* pressedObject();
    // The selection: the object the last press landed on (null after a press
    // on nothing). Keys go to it. Setting it sends OnSelect(false) to the
    // one before and OnSelect(true) to the new one.
    static SceneObject* selectedObject();
    static void SetSelectedObject(SceneObject* object);

    // Calls fn on every enabled IPointerHandler component of the object;
    // one that throws is logged and the others still run.
    static void Notify(SceneObject* target, const std::function<void(IPointerHandler&)>& fn);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pointer {
        int id = -1;
        bool down = false;
        Vector2 pos, pressPos;
        Ref<SceneObject> pressed;
        bool dragging = false;
        bool longPressed = false;
        float heldTime = 0;
        bool seen = false;
        bool justPressed = false;
        Ref<SceneObject> dragOver;  // while dragging: the object under the pointer
    };
    void Press(Pointer& p, const Vector2& pos);
    void Move(Pointer& p, const Vector2& pos);
    void Release(Pointer& p, const Vector2& pos);
    void Hover(const Vector2& pos);
    void Select(SceneObject* object);
    void Keys();
    void Scroll(const Vector2& pos);
    void Tooltip(float dt);
    void HideTooltip();
    void Process();

    Pointer mouse_;
    std::vector<Pointer> touches_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> lastClicked_;
    float lastClickTime_ = -1e9f;
    Ref<SceneObject> selected_;
    Ref<SceneObject> tooltip_;  // the object showing its tooltip
    float hoverTime_ = 0;
};

}  // namespace engine
