/*
 * Holds the resource rows of weapons and resolves them by resource id, or by avatar and bet
 * multiple through WeaponCfg. Init builds the table, and lookups before it count as misses. Parse
 * fills a row's fields through the field table and then calls OnItemParsed, which derives the
 * colour from the text just read.
 */
#include "foundation/config/WeaponResCfg.h"

#include "foundation/config/JsonPathHelper.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool WeaponResCfgItem::Parse(pugi::xml_node row) {
    static const char* const kRequired[] = {"id",
                                            "desc",
                                            "gun_prefab",
                                            "fire_audio",
                                            "icon",
                                            "gun_mouth",
                                            "bullet_prefab",
                                            "net_prefab",
                                            "pos_y_offset",
                                            "net_time",
                                            "gun_mouth_time",
                                            "outside_color",
                                            "skill_ani_change"};
    const auto& fields = FieldTable();
    for (const char* name : kRequired) {
        auto a = row.attribute(name);
        if (!a) throw CfgValueError(CfgValueError::Reason::Malformed, "attribute is missing", name, "");
        // The result of Find is dereferenced at once, so each name in kRequired must also be
        // listed in CFG_ITEM_FIELDS.
        const CfgFieldInfo& f = *fields.Find(name);
        // Empty text is a valid string but not a valid number: icon="" is accepted, while
        // net_time="" throws.
        if (*a.value() == '\0' && f.type != CfgFieldType::String)
            throw CfgValueError(CfgValueError::Reason::Malformed, "a number is required", name, "");
        CfgFieldParser::ParseField(f, this, std::string_view(a.value()));
    }
    if (auto a = row.attribute("shake_camera")) shake_camera = a.value();
    OnItemParsed();
    return true;
}

void WeaponResCfgItem::OnItemParsed() {
    // Set first, so that a reused row with a bad outside_color cannot keep its previous colour.
    skillWeaponColor = engine::Color(0, 0, 0, 0);
    std::vector<std::int32_t> rgba;
    try {
        rgba = JsonPathHelper::ToList<std::int32_t>(outside_color);
    } catch (const std::exception&) {
        // Clearing the list sends unreadable text down the same path as a wrong count, so a bad
        // colour is logged but does not reject the row.
        rgba.clear();
    }
    if (rgba.size() != 4) {
        GameLogger::LogError("角色炮资源配置表outside_color有问题");
        return;
    }
    // Scales bytes to fractions: [255,128,0,255] becomes about (1, 0.502, 0, 1).
    skillWeaponColor = engine::Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f);
}

WeaponResCfg& WeaponResCfg::instance() {
    static WeaponResCfg cfg;
    return cfg;
}

void WeaponResCfg::Init() {
    // A repeated Init destroys the former table, and row pointers handed out from it must not be
    // used afterwards.
    m_cfgFile = std::make_unique<ConfigFile<WeaponResCfgItem>>(kTableName, true);
}

WeaponResCfgItem* WeaponResCfg::GetWeaponResCfg(std::int32_t resId) {
    WeaponResCfgItem* row = m_cfgFile ? m_cfgFile->GetItem(std::to_string(resId)) : nullptr;
    if (!row) GameLogger::LogError("GetWeaponResCfg Error, id: " + std::to_string(resId));
    return row;
}

WeaponResCfgItem* WeaponResCfg::GetWeaponResCfgByAvatarId(std::int32_t avatarId, std::int32_t betMultiple) {
    const WeaponCfgItem* weapon = WeaponCfg::instance().GetWeaponCfg(avatarId, betMultiple);
    // No weapon row for the multiple returns null without a log line here, whereas an unknown
    // resId is logged by GetWeaponResCfg.
    if (!weapon) return nullptr;
    return GetWeaponResCfg(weapon->resId);
}

CfgOrderedMap<std::string, WeaponResCfgItem*> WeaponResCfg::GetAllItems() {
    CfgOrderedMap<std::string, WeaponResCfgItem*> copy;
    if (m_cfgFile)
        for (auto& [key, row] : m_cfgFile->GetAllItems()) copy.emplace(key, row.get());
    return copy;
}

}  // namespace client
