#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// The art of one skill, "skillResCfg": the gun and icon for the scripts,
// the muzzle effect, the shell or beam, the nets and the charge effects.
class SkillResCfgItem : public ConfigItem {
public:
    std::int32_t skill_res_id = 0;
    std::int32_t gun_prefab = 0;
    std::string skill_icon;
    std::string skill_preare;
    std::string skill_audio;
    std::int32_t guide_id = 0;
    std::int32_t bulletK = -1;
    std::int32_t bullet = 0;
    std::string net;                      // JSON list of particle ids
    std::string supercharge;              // JSON object: "ptck" and "ptcb" particle ids
    std::vector<std::int32_t> m_netList;  // from net
    std::int32_t supercharge_ptck = -1;   // from supercharge
    std::int32_t supercharge_ptcb = -1;

    CFG_ITEM_FIELDS(SkillResCfgItem, skill_res_id, gun_prefab, skill_icon, skill_preare, skill_audio,
                    guide_id, bulletK, bullet, net, supercharge)

    std::string GetKey() const override { return std::to_string(skill_res_id); }
    // The charge effects from supercharge (a missing key is -1), then the
    // net list; a value of the wrong shape is logged with the row id and
    // gives -1 or an empty list.
    void OnItemParsed() override;
};

// The skill resource table; loaded by the seated players' manager.
class SkillResCfg {
public:
    static SkillResCfg& instance();
    void Init();
    // The row, or null.
    SkillResCfgItem* GetSkillResCfgItem(std::int32_t resId);

    static constexpr const char* kTableName = "skillResCfg";

private:
    std::unique_ptr<ConfigFile<SkillResCfgItem>> m_cfgFile;
};

}  // namespace client
