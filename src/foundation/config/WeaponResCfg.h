#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "foundation/config/CfgOrderedMap.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// The object templates, sounds, icon, timings and colour of one weapon
// resource id, "weaponResCfg".
class WeaponResCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string desc;
    std::int32_t gun_prefab = 0;
    std::string fire_audio;
    std::string icon;
    std::int32_t gun_mouth = 0;
    std::int32_t bullet_prefab = 0;
    std::int32_t net_prefab = 0;
    float pos_y_offset = 0;
    float net_time = 0;
    float gun_mouth_time = 0;
    std::string shake_camera;   // camera shake key of the bullet; empty for none
    std::string outside_color;  // JSON array of four integers 0 to 255: red, green, blue, alpha
    engine::Color skillWeaponColor{0, 0, 0, 0};  // derived from outside_color
    float skill_ani_change = 0;

    CFG_ITEM_FIELDS(WeaponResCfgItem, id, desc, gun_prefab, fire_audio, icon, gun_mouth, bullet_prefab,
                    net_prefab, pos_y_offset, net_time, gun_mouth_time, shake_camera, outside_color,
                    skill_ani_change)

    std::string GetKey() const override { return std::to_string(id); }
    // Reads the thirteen columns, each required, as plain decimal numbers
    // and texts (no localisation); "shake_camera" is read when present.
    // Throws CfgValueError for a missing, malformed or out-of-range value.
    bool Parse(pugi::xml_node row) override;
    // skillWeaponColor from outside_color; anything but four integers is
    // logged and leaves a transparent black.
    void OnItemParsed() override;
};

// The weapon resource table.
class WeaponResCfg {
public:
    static WeaponResCfg& instance();

    void Init();
    // The row of that id; a miss is logged.
    WeaponResCfgItem* GetWeaponResCfg(std::int32_t resId);
    // The resource row of the avatar's weapon at that bet multiple.
    WeaponResCfgItem* GetWeaponResCfgByAvatarId(std::int32_t avatarId, std::int32_t betMultiple);
    // A copy of the key-to-row map; the rows stay the table's.
    CfgOrderedMap<std::string, WeaponResCfgItem*> GetAllItems();

    static constexpr const char* kTableName = "weaponResCfg";

private:
    std::unique_ptr<ConfigFile<WeaponResCfgItem>> m_cfgFile;
};

}  // namespace client
