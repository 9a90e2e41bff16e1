/*
 * Holds the shared skill table and finds rows by the id written as text; before Init, lookups give
 * null.
 */
#include "combat/fire/SkillCfg.h"

namespace client {

SkillCfg& SkillCfg::instance() {
    static SkillCfg cfg;
    return cfg;
}

void SkillCfg::Init() {
    m_cfgFile = std::make_unique<ConfigFile<SkillCfgItem>>(kTableName, true);
}

SkillCfgItem* SkillCfg::GetSkillCfgItem(std::int32_t skillId) {
    return m_cfgFile ? m_cfgFile->GetItem(std::to_string(skillId)) : nullptr;
}

}  // namespace client
