#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider2D;

// Receives the 2D contacts of the object it sits on; a component opts in by
// also deriving from this interface.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    // The first contact pass in which the two boxes overlap.
    virtual void OnTriggerEnter2D(BoxCollider2D* other) {}
    // Every later pass while they still overlap.
    virtual void OnTriggerStay2D(BoxCollider2D* other) {}
    // The first pass in which they no longer do.
    virtual void OnTriggerExit2D(BoxCollider2D* other) {}
};

// A box in the x-y plane around `offset` of its object (local units, scaled
// with the object). Once a frame, after every Update, the contact pass finds
// the pairs of enabled boxes on active objects that overlap, at least one of
// them a trigger, and tells both objects' handlers. Template type name
// "BoxCollider2D" with "offset", "size" and "isTrigger".
class BoxCollider2D : public Behaviour {
public:
    Vector2 offset;
    Vector2 size{1, 1};
    bool isTrigger = false;

    // The box in world x and y (the bounds of its corners).
    Rect worldRect() const;

    // One contact pass (the frame loop runs it).
    static void ContactPass();

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
