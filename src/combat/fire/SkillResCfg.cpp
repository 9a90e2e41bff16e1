/*
 * Turns the raw text fields of a skill's art row into particle ids and serves the rows by id.
 * OnItemParsed fills the derived fields, and bad text costs only the field concerned, with a
 * logged error, not the row. Rows can be looked up once Init has built the table.
 */
#include "combat/fire/SkillResCfg.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "foundation/config/JsonPathHelper.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// The value as text parsed as a whole int; none for anything else.
std::optional<std::int32_t> IntOf(const nlohmann::json& v) {
    // Numbers go through text too, so both forms meet the same range and whole-text checks: 7 and
    // "7" give 7, while "7a", "", 3.5 and 3000000000 give none.
    std::string text;
    if (v.is_string())
        text = v.get<std::string>();
    else if (v.is_number_integer())
        text = v.dump();
    else
        return std::nullopt;
    std::int32_t out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

}  // namespace

void SkillResCfgItem::OnItemParsed() {
    supercharge_ptck = -1;
    supercharge_ptcb = -1;
    const std::string id = std::to_string(skill_res_id);
    if (!supercharge.empty()) {
        // With exceptions off, malformed text yields a discarded value, which is no object and so
        // ends in the same log.
        nlohmann::json j = nlohmann::json::parse(supercharge, nullptr, false);
        if (!j.is_object()) {
            GameLogger::LogError("SkillResCfgItem supercharge is not a JSON object, skill_res_id: " + id);
        } else {
            for (auto [key, slot] :
                 {std::pair{"ptck", &supercharge_ptck}, std::pair{"ptcb", &supercharge_ptcb}}) {
                auto it = j.find(key);
                if (it == j.end()) continue;
                if (auto v = IntOf(*it))
                    *slot = *v;
                else
                    GameLogger::LogError(std::string("SkillResCfgItem supercharge ") + key +
                                         " is not an int, skill_res_id: " + id);
            }
        }
    }
    try {
        m_netList = JsonPathHelper::ToList<std::int32_t>(net);
    } catch (const std::exception& e) {
        // Ensures that readers see an empty list and not ids from an earlier parse.
        m_netList.clear();
        GameLogger::LogError("SkillResCfgItem net is not a JSON list of ints, skill_res_id: " + id + ", " +
                             e.what());
    }
}

SkillResCfg& SkillResCfg::instance() {
    static SkillResCfg cfg;
    return cfg;
}

void SkillResCfg::Init() {
    m_cfgFile = std::make_unique<ConfigFile<SkillResCfgItem>>(kTableName, true);
}

SkillResCfgItem* SkillResCfg::GetSkillResCfgItem(std::int32_t resId) {
    // Null before Init as well as for an unknown id.
    return m_cfgFile ? m_cfgFile->GetItem(std::to_string(resId)) : nullptr;
}

}  // namespace client
