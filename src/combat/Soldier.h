#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "combat/Avatar.h"

namespace client {

// One player seated at the table. The chair is not stored here: it is read
// from the seat mapping by uid.
class Soldier {
public:
    std::optional<std::string> uid;
    std::optional<std::string> openId;
    std::optional<std::string> pic;
    std::optional<std::string> nickName;
    std::int32_t picBg = 0;
    std::int32_t nobleLv = 0;
    std::optional<std::string> gender;

    std::int32_t GetChairId() const;
    void SetChairId(std::int32_t chair);
    bool IsMe() const;

    std::int32_t curAvatarId() const { return curAvatarId_; }
    // Stores the id; an avatar in state 0 becomes 1 with time left, else 2.
    void SetCurAvatarId(std::int32_t id);
    Avatar* curAvatar();
    void SetAvatar(std::int32_t id, const Avatar& avatar);
    Avatar* GetAvatar(std::int32_t id);
    std::map<std::int32_t, Avatar>& avatars() { return avatars_; }

    std::int32_t GetCurFactor() const { return curFactor_; }
    // Stores the factor and raises "FACTOR_CHANGE" (chair, factor).
    void SetCurFactor(std::int32_t factor);
    std::int32_t GetSoldierState() const { return state_; }
    void SetSoldierState(std::int32_t state) { state_ = state; }
    std::int32_t vertigo() const { return vertigo_; }
    void SetVertigo(std::int32_t value) { vertigo_ = value; }
    // State 0, no current avatar, vertigo 0.
    void Reset();

    // Once a second: timed avatars lose a second; under one second left they
    // are marked for a time-out.
    void FixedUpdatePerSecond();

private:
    std::int32_t curAvatarId_ = -1;
    std::int32_t curFactor_ = 1;
    std::int32_t state_ = 0;
    std::int32_t vertigo_ = 0;
    std::map<std::int32_t, Avatar> avatars_;
};

}  // namespace client
