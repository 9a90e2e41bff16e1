/*
 * Exposes the skill rows and their resource rows to Lua. A script looks up a skill by id, reads
 * its res_id, and passes that to the second lookup to get the icons, prefabs and nets. The row
 * properties are bound with getters alone, so scripts have no setter to change the tables that
 * combat itself reads.
 */
#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The skill tables for the scripts, read-only: the rows by id.
void RegisterSkillCfgLua(engine::LuaState& state) {
    // Each getter returns its field by value, so a script receives copies of the strings. A new
    // column in the row class stays invisible to scripts until it gets a line here.
    engine::LuaClass<SkillCfgItem>(state, "SkillCfgItem")
        .Property("skill_id", [](const SkillCfgItem& r) { return r.skill_id; })
        .Property("skill_name", [](const SkillCfgItem& r) { return r.skill_name; })
        .Property("skill_type", [](const SkillCfgItem& r) { return r.skill_type; })
        .Property("attacktimes", [](const SkillCfgItem& r) { return r.attacktimes; })
        .Property("duration", [](const SkillCfgItem& r) { return r.duration; })
        .Property("range", [](const SkillCfgItem& r) { return r.range; })
        .Property("speed", [](const SkillCfgItem& r) { return r.speed; })
        .Property("res_id", [](const SkillCfgItem& r) { return r.res_id; })
        .Property("desc", [](const SkillCfgItem& r) { return r.desc; });
    // m_netList is copied whole on each read; a script that loops over it does better to keep it
    // in a local first.
    engine::LuaClass<SkillResCfgItem>(state, "SkillResCfgItem")
        .Property("skill_res_id", [](const SkillResCfgItem& r) { return r.skill_res_id; })
        .Property("gun_prefab", [](const SkillResCfgItem& r) { return r.gun_prefab; })
        .Property("skill_icon", [](const SkillResCfgItem& r) { return r.skill_icon; })
        .Property("skill_preare", [](const SkillResCfgItem& r) { return r.skill_preare; })
        .Property("skill_audio", [](const SkillResCfgItem& r) { return r.skill_audio; })
        .Property("guide_id", [](const SkillResCfgItem& r) { return r.guide_id; })
        .Property("bulletK", [](const SkillResCfgItem& r) { return r.bulletK; })
        .Property("bullet", [](const SkillResCfgItem& r) { return r.bullet; })
        .Property("m_netList", [](const SkillResCfgItem& r) { return r.m_netList; })
        .Property("supercharge_ptck", [](const SkillResCfgItem& r) { return r.supercharge_ptck; })
        .Property("supercharge_ptcb", [](const SkillResCfgItem& r) { return r.supercharge_ptcb; });
    // The result points at the table's own row and is null for an unknown id or before the table
    // is loaded, so scripts must check it before reading a property.
    engine::LuaClass<SkillCfg>(state, "SkillCfg").Static("GetSkillCfgItem", [](std::int32_t id) {
        return SkillCfg::instance().GetSkillCfgItem(id);
    });
    // Takes a resource id, the res_id of a skill row, and not the skill id.
    engine::LuaClass<SkillResCfg>(state, "SkillResCfg").Static("GetSkillResCfgItem", [](std::int32_t id) {
        return SkillResCfg::instance().GetSkillResCfgItem(id);
    });
}

}  // namespace client
