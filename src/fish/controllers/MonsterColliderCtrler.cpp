/*
 * Takes a fish's colliders out of hit detection as soon as one of the leave events arrives on its
 * unit.
 */
#include "fish/controllers/MonsterColliderCtrler.h"

#include "fish/world/ZQMonsterUnit.h"
#include "foundation/events/MyEventHandler.h"

namespace client {

namespace {
// Registering and unregistering both walk this list, so a name added here is covered by both.
constexpr const char* kLeaveEvents[] = {"ON_FISH_DIE", "ON_KILL_BY_BALCK_HOLE"};
}

void MonsterColliderCtrler::RegistEvent() {
    if (!unit_) return;
    for (const char* name : kLeaveEvents)
        unit_->RegistCtrlerEvent(name, MyEventHandler::Bind(this, &MonsterColliderCtrler::OnLeavePlay));
}

void MonsterColliderCtrler::UnregistEvent() {
    if (!unit_) return;
    for (const char* name : kLeaveEvents)
        unit_->UnRegistCtrlerEvent(name, MyEventHandler::Bind(this, &MonsterColliderCtrler::OnLeavePlay));
}

void MonsterColliderCtrler::OnLeavePlay(const engine::ValueList&) {
    // A fish may get both events; the second finds nothing registered and does nothing.
    if (IsRegistered()) UnregisterColliders();
}

}  // namespace client
