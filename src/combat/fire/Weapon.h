#pragma once

#include "engine/core/Value.h"

namespace client {

class ISoldier;
struct WeaponCfgItem;

// The weapon of an avatar: its row for the current factor and the fire
// cool-down.
class Weapon {
public:
    const WeaponCfgItem* cfg = nullptr;
    float coolDown = 0;

    // The cool-down runs down by the frame time.
    void Update(float dt);
    // Asks the scripts for a shot ("REQ_CUR_WEAPON_FIRE") when the
    // cool-down is over, and starts the next cool-down.
    bool Fire(ISoldier& player);
    bool CanFire() const { return coolDown <= 0; }
    // Clears the cool-down and, a frame later, has the scripts show the weapon.
    void Show(ISoldier& player);

    // The row as the scripts get it (the table keeps it); nil for none.
    static engine::Value RowValue(const WeaponCfgItem* row);
};

}  // namespace client
