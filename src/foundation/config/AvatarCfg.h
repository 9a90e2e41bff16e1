#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// One avatar (cannon skin) of "avatarMainCfg".
class AvatarCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string name;
    std::string desc;
    std::string attr_desc;
    std::string add_desc;
    std::string icon;
    std::string skill_id;  // JSON array of skill ids
    std::string quality;
    std::int32_t shelves = 0;
    std::vector<std::int32_t> skillIdList;  // derived from skill_id
    std::int32_t kind = 0;
    std::int32_t sort = 0;
    std::string tag;
    float exp_add = 0;
    float gold_soul_add = 0;
    float fish_score_add = 0;
    float combo_add = 0;
    float big_match_add = 0;
    float special_bullet_drop = 0;
    float fish_score_small = 0;
    float fish_score_medium = 0;
    float fish_score_big = 0;
    float fish_score_huge = 0;
    float item_ice_duration = 0;
    float item_speed_duration = 0;
    float violent_skill = 0;
    float item_lock_duration = 0;

    CFG_ITEM_FIELDS(AvatarCfgItem, id, name, desc, attr_desc, add_desc, icon, skill_id, quality, shelves,
                    kind, sort, tag, exp_add, gold_soul_add, fish_score_add, combo_add, big_match_add,
                    special_bullet_drop, fish_score_small, fish_score_medium, fish_score_big, fish_score_huge,
                    item_ice_duration, item_speed_duration, violent_skill, item_lock_duration)

    std::string GetKey() const override { return std::to_string(id); }
    void OnItemParsed() override { ParseSkillIdList(); }
    // skillIdList from the JSON array in skill_id; a text that is no such
    // array is logged and gives no skills.
    void ParseSkillIdList();
    // The float column of that name; 0 for any other name.
    float GetFieldValue(const std::string& fieldName) const;
};

// The avatar table, "avatarMainCfg".
class AvatarCfg {
public:
    using Map = ConfigFile<AvatarCfgItem>::ItemMap;

    static AvatarCfg& instance();

    void Init();
    AvatarCfgItem* GetAvatarCfgByAvatarId(std::int32_t avatarId);
    void WalkCfg(const std::function<void(AvatarCfgItem&)>& action);
    // The live rows; empty before Init.
    Map& GetAvatarCfgs();
    // The highest avatar id, 0 for an empty table.
    std::int32_t GetMaxAvatarId() const;
    std::vector<std::int32_t> GetAvatarSkillList(std::int32_t avatarId);

    static constexpr const char* kTableName = "avatarMainCfg";

private:
    std::unique_ptr<ConfigFile<AvatarCfgItem>> m_cfgFile;
};

}  // namespace client
