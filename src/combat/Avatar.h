#pragma once

#include <cstdint>

namespace client {

// One cannon skin a player owns. A timed avatar (state 1) counts its time
// left down once a second and is marked for a time-out when fewer than one
// second remains.
class Avatar {
public:
    Avatar() = default;
    explicit Avatar(std::int32_t id) : avatarId(id) {}

    std::int32_t avatarId = 0;
    // Whole seconds left for a timed avatar.
    std::int32_t leftTime = 0;
    // 0 not yet decided, 1 timed and running, 2 timed out or permanent.
    std::int32_t state = 0;
    std::int32_t dmode = 0;
    std::int32_t dmodeEnergy = 0;
    // Raised by the per-second countdown, cleared once the time-out is announced.
    bool timeOutFlag = false;
};

}  // namespace client
