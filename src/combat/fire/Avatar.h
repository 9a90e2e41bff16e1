#pragma once

#include <cstdint>

#include "combat/fire/Weapon.h"

namespace client {

class ISoldier;

// The energy mode and count of an avatar.
struct AvatarEnergyCore {
    std::int32_t mode = 0;
    std::int32_t num = 0;

    // The avatar whose weapon rows apply in that mode, as the scripts say;
    // the avatar itself when they give no number.
    static std::int32_t GetAvatarIdOfMode(std::int32_t avatarId, std::int32_t mode);
};

// One cannon skin a player owns, with its weapon. A timed avatar (state 1)
// counts its time left down once a second and is marked for a time-out when
// fewer than one second remains.
class Avatar {
public:
    Avatar() = default;
    explicit Avatar(std::int32_t id) : avatarId(id) {}

    Weapon weapon;
    std::int32_t avatarId = 0;
    // Whole seconds left for a timed avatar.
    std::int32_t leftTime = 0;
    // The server's status: 1 timed and running, 2 timed out or permanent;
    // 0 until it becomes current.
    std::int32_t avatarState = 0;
    // Raised by the per-second countdown, cleared once the time-out is announced.
    bool postTimeOutEvent = false;
    AvatarEnergyCore energyCore;

    // Picks the weapon row for the factor; a factor without a row falls
    // back to factor 1, logged and shown as a tip.
    void SetCurWeapon(std::int32_t factor);
    void Update(float dt) { weapon.Update(dt); }
    bool Fire(ISoldier& player) { return weapon.Fire(player); }
    bool CanFire() const { return weapon.CanFire(); }
    // Raises "CLASSIC_PLAYER_SIT_DOWN" for the player, then shows the weapon.
    void ShowCurWeapon(ISoldier& player);
};

}  // namespace client
