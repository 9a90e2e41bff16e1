/*
 * Copies the guest fields of an update-info reply into statics, overwriting all three, so a field
 * missing from a later reply returns to its default.
 */
#include "update/GuestData.h"

namespace client {

bool GuestData::hasRegGuest = false;
bool GuestData::hasGuestTurnFormal = false;
bool GuestData::guestSwitch = false;

void GuestData::OnGetUpdateInfo(const SpObject* reply) {
    hasRegGuest = SpObject::GetBool(reply, "has_reg_guest", false);
    hasGuestTurnFormal = SpObject::GetBool(reply, "has_guest_turn_formal", false);
    guestSwitch = SpObject::GetLong(reply, "guest_switch", 0) == 1;
}

}  // namespace client
