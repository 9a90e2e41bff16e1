#pragma once

#include "net/sproto/SpObject.h"

namespace client {

// The three guest switches of the last update-info reply; all false until
// one arrives.
class GuestData {
public:
    static bool hasRegGuest;
    static bool hasGuestTurnFormal;
    static bool guestSwitch;

    // has_reg_guest, has_guest_turn_formal (default false) and whether
    // guest_switch (default 0) is 1.
    static void OnGetUpdateInfo(const SpObject* reply);
};

}  // namespace client
