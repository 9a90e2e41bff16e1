#pragma once

#include "foundation/events/EventDispatcher.h"

namespace client {

// Owns an event bus of its own for a group of controllers that are not a fish
// unit's (a unit's controllers share the unit's bus), so that their events
// never reach the game-wide dispatcher.
class CtrlerEventHolder {
public:
    EventDispatcher& dispatcher() { return dispatcher_; }

private:
    EventDispatcher dispatcher_;
};

}  // namespace client
