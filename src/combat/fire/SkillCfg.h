#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// One skill of "skillCfg": its kind, catches, timing, reach and speed, and
// the key of its resource row.
class SkillCfgItem : public ConfigItem {
public:
    std::int32_t skill_id = 0;
    std::string skill_name;
    std::int32_t skill_type = 0;
    std::int32_t attacktimes = 0;
    float duration = 0;
    float range = 0;
    std::int32_t speed = 0;
    std::int32_t res_id = 0;
    std::string desc;

    CFG_ITEM_FIELDS(SkillCfgItem, skill_id, skill_name, skill_type, attacktimes, duration, range, speed,
                    res_id, desc)

    std::string GetKey() const override { return std::to_string(skill_id); }
};

// The skill table; loaded by the seated players' manager.
class SkillCfg {
public:
    static SkillCfg& instance();
    void Init();
    // The row, or null.
    SkillCfgItem* GetSkillCfgItem(std::int32_t skillId);

    static constexpr const char* kTableName = "skillCfg";

private:
    std::unique_ptr<ConfigFile<SkillCfgItem>> m_cfgFile;
};

}  // namespace client
