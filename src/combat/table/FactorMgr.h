#pragma once

#include <cstdint>
#include <string>

namespace client {

class BaseRoomMgr;

// The local player's bet multiple: steps it through the multiples a room
// allows, never above the player's maximum, and remembers the last multiple
// used in each room, per player, in the global data store. Main thread only.
class FactorMgr {
public:
    static FactorMgr& instance();

    void Init(BaseRoomMgr* roomMgr) { roomMgr_ = roomMgr; }

    std::int32_t curFactor() const { return curFactor_; }
    // Stores it and sets my seated player's factor ("FACTOR_CHANGE").
    void SetCurFactor(std::int32_t factor);
    std::int32_t maxFactor() const { return maxFactor_; }
    // A new value is stored and raises "MAX_FACTOR_UPDATE"; an equal one does nothing.
    void SetMaxFactor(std::int32_t factor);

    // The next multiple up or down from `current`; -1 without a room.
    std::int32_t GetRoomNextFactor(std::int32_t cell, std::int32_t current, bool up);
    // Switches to the highest multiple allowed; whether the room's top
    // multiple reaches the maximum. False without a room row.
    bool Change2TopFactorInCurRoom(std::int32_t cell);
    std::int32_t SetRoomCurFactor(std::int32_t cell, std::int32_t factor);
    std::int32_t GetRoomCurFactor(std::int32_t cell, std::int32_t fallback);
    std::int32_t GetRoomDefaultFactor(std::int32_t cell);

private:
    BaseRoomMgr* roomMgr_ = nullptr;
    std::int32_t curFactor_ = 0;
    std::int32_t maxFactor_ = 0;
};

}  // namespace client
