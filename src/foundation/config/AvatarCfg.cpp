/*
 * Serves the avatar table through one shared object that holds no table until Init builds the
 * ConfigFile. Before that, the lookups give null, empty or 0 results. Rows are found by their id
 * written as decimal text, and ParseSkillIdList turns the JSON text in skill_id into the list that
 * GetAvatarSkillList hands out.
 */
#include "foundation/config/AvatarCfg.h"

#include "foundation/config/JsonPathHelper.h"
#include "foundation/log/GameLogger.h"

namespace client {

void AvatarCfgItem::ParseSkillIdList() {
    try {
        skillIdList = JsonPathHelper::ToList<std::int32_t>(skill_id);
    } catch (const std::exception& e) {
        // Drops the ids of an earlier parse, so a bad text never leaves a stale list.
        skillIdList.clear();
        GameLogger::LogError(std::string("Config table ") + AvatarCfg::kTableName + ", row id " +
                             std::to_string(id) + ": field skill_id, value is \"" + skill_id +
                             "\": " + e.what());
    }
}

float AvatarCfgItem::GetFieldValue(const std::string& fieldName) const {
    const auto* f = FieldTable().Find(fieldName);
    // The type check comes before the cast, since reading an integer or string member as a float
    // would be undefined; "sort" therefore gives 0.
    if (!f || f->type != CfgFieldType::Float) return 0;
    return *static_cast<const float*>(f->address(const_cast<AvatarCfgItem*>(this)));
}

AvatarCfg& AvatarCfg::instance() {
    static AvatarCfg cfg;
    return cfg;
}

void AvatarCfg::Init() {
    m_cfgFile = std::make_unique<ConfigFile<AvatarCfgItem>>(kTableName, true);
}

AvatarCfgItem* AvatarCfg::GetAvatarCfgByAvatarId(std::int32_t avatarId) {
    return m_cfgFile ? m_cfgFile->GetItem(std::to_string(avatarId)) : nullptr;
}

void AvatarCfg::WalkCfg(const std::function<void(AvatarCfgItem&)>& action) {
    if (!action || !m_cfgFile) return;
    for (auto& [key, row] : m_cfgFile->GetAllItems()) action(*row);
}

AvatarCfg::Map& AvatarCfg::GetAvatarCfgs() {
    static Map empty;
    return m_cfgFile ? m_cfgFile->GetAllItems() : empty;
}

std::int32_t AvatarCfg::GetMaxAvatarId() const {
    std::int32_t maxId = 0;
    if (!m_cfgFile) return maxId;
    for (const auto& [key, row] : m_cfgFile->GetAllItems()) maxId = std::max(maxId, row->id);
    return maxId;
}

std::vector<std::int32_t> AvatarCfg::GetAvatarSkillList(std::int32_t avatarId) {
    auto* row = GetAvatarCfgByAvatarId(avatarId);
    return row ? row->skillIdList : std::vector<std::int32_t>();
}

}  // namespace client
