#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/XmlReader.h"
#include "foundation/config/CfgOrderedMap.h"

namespace client {

// One weapon of an avatar for a range of bet multiples, "weaponCfg".
struct WeaponCfgItem {
    std::int32_t avatarId = 0;
    std::int32_t xnMin = 0;  // lowest bet multiple of the row
    std::int32_t xnMax = 0;  // highest bet multiple of the row
    float fireFreq = 0;
    float radius1 = 0;
    float radius2 = 0;
    std::int32_t attack_type = 0;
    bool target = false;
    std::int32_t convolute = 0;
    bool follow = false;
    std::int32_t lightning = 0;
    bool burn = false;
    std::int32_t pingpong = 0;
    bool freeze = false;
    std::int32_t through = 0;
    bool scatter = false;
    std::int32_t net = 1;
    std::int32_t resId = 0;  // key of the weapon resource row
    float speed = 3.5f;

    // Reads the row from the `item` element the reader stands on. Throws
    // CfgValueError for a malformed or out-of-range number.
    void ParseXml(const engine::XmlReader& reader);
};

// The weapon table: per avatar, its rows in file order.
class WeaponCfg {
public:
    static WeaponCfg& instance();

    void Init() { LoadCfg(); }
    // Appends the rows of "weaponCfg" to what the table holds.
    void LoadCfg();
    // The first row of the avatar, in file order, with xnMin <= multiple <=
    // xnMax; nothing when no row covers the multiple.
    const WeaponCfgItem* GetWeaponCfg(std::int32_t avatarId, std::int32_t betMultiple) const;

    CfgOrderedMap<std::int32_t, std::vector<WeaponCfgItem>> m_cfgs;

    static constexpr const char* kTableName = "weaponCfg";
};

}  // namespace client
