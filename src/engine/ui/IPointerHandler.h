#pragma once

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Receives the UI camera's pointer events for the object it sits on. A
// component opts in by also deriving from this interface and overriding the
// events it wants; the camera calls them on every enabled component of the
// object hit that implements it. UICamera::lastEventPosition() gives the
// pointer's screen position during the call.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    // Pressed (true) and released (false); the release goes to the object
    // that got the press, wherever the pointer is then.
    virtual void OnPress(bool isPressed) {}
    // Released over the object that got the press, without having dragged.
    virtual void OnClick() {}
    // A second click on the same object within UICamera::doubleClickTime.
    virtual void OnDoubleClick() {}
    // Held for UICamera::longPressTime without dragging (once per press).
    virtual void OnLongPress() {}
    // The mouse came over (true) or left (false) the object.
    virtual void OnHover(bool isOver) {}
    // The pointer moved past the drag threshold while pressed.
    virtual void OnDragStart() {}
    // Each move while dragging, in screen pixels.
    virtual void OnDrag(Vector2 delta) {}
    // Released after a drag.
    virtual void OnDragEnd() {}
    // While something is dragged, the pointer came over (OnDragOver) or
    // left (OnDragOut) this object.
    virtual void OnDragOver() {}
    virtual void OnDragOut() {}
    // A drag ended over this object; `dropped` is the object that was dragged.
    virtual void OnDrop(SceneObject* dropped) {}
    // The object became the selection (true: a press landed on it) or
    // stopped being it (false: a press landed elsewhere).
    virtual void OnSelect(bool selected) {}
    // Keys go to the selection: every key that went down, and Return also
    // as a submit.
    virtual void OnKey(KeyCode key) {}
    virtual void OnSubmit() {}
    // The mouse wheel turned over the object (up is positive).
    virtual void OnScroll(float delta) {}
    // The mouse rested on the object for UICamera::tooltipDelay (true), or
    // moved off it or pressed after that (false).
    virtual void OnTooltip(bool show) {}
};

}  // namespace engine
