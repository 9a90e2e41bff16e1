#pragma once

#include "engine/math/Vector2.h"

namespace engine {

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
};

}  // namespace engine
