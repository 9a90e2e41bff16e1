/*
 * Loads the key/value rows of one table, then maps chosen rows onto typed parameters. InitCfg
 * fills m_rows first, because ParseParams finds its input there by key. JSON groups are built in a
 * local object and assigned whole, so a failed row leaves defaults rather than a mixture. The
 * plain parameters instead keep the value they already hold when their row is absent.
 */
#include "foundation/config/GlobalCfg.h"

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

void GlobalCfgItem::ParseXml(const engine::XmlReader& reader) {
    key = XmlCfgUtil::ReadString(reader, "key", "");
    value = XmlCfgUtil::ReadString(reader, "value", "");
}

namespace {

// The converter is given the text alone, so the error gets the member's name here, before the
// caller logs it under the row key.
float FloatOf(const std::string& key, const std::string& text) {
    try {
        return std::get<float>(CfgFieldParser::Converters().at(CfgFieldType::Float)(std::string_view(text)));
    } catch (const CfgValueError& e) {
        throw e.WithField(key, text);
    }
}

}  // namespace

GlobalCfg& GlobalCfg::instance() {
    static GlobalCfg cfg;
    return cfg;
}

void GlobalCfg::InitCfg() {
    auto reader = XmlCfgUtil::OpenEssentialReader(kTableName);
    if (!reader) return;
    // Cleared after the open has succeeded, so a failed reload keeps the earlier rows and
    // parameters.
    m_rows.clear();
    XmlCfgUtil::ReadItems(*reader, kTableName, [&](int) {
        GlobalCfgItem item;
        item.ParseXml(*reader);
        // A copy, because the item is moved from in the call below while the message still needs
        // its key.
        std::string key = item.key;
        if (!m_rows.emplace(key, std::move(item)))
            GameLogger::LogError(std::string("Config table ") + kTableName + " has the key " + key +
                                 " twice; the first row is kept");
    });
    reader->Close();
    ParseParams();
}

const GlobalCfgItem* GlobalCfg::GetRow(const std::string& key) const {
    return m_rows.find(key);
}

// A missing row gives nothing, but a row whose text is not JSON throws, so callers keep this
// inside a try.
std::optional<JsonPathHelper::Json> GlobalCfg::RowJson(const std::string& key) const {
    const GlobalCfgItem* row = GetRow(key);
    if (!row) return std::nullopt;
    return JsonPathHelper::Parse(row->value);
}

void GlobalCfg::LogRowError(const std::string& key, const std::exception& e) const {
    GameLogger::LogError(std::string("Config table ") + kTableName + ", key " + key + ": " + e.what());
}

// Sets the member in each case. A missing row keeps the struct's own initialisers, while a row of
// {} sets each field from "0": show_time of the score group is 1 in the first case and 0 in the
// second.
template <class Group>
void GlobalCfg::ParseGroup(const std::string& key, std::optional<Group>& member) {
    Group group;
    try {
        if (auto json = RowJson(key)) FillFromJson(group, *json);
    } catch (const std::exception& e) {
        // A bad value leaves the group at its defaults; the other rows still load.
        LogRowError(key, e);
        // Fields are filled one by one, so a throw at the third would leave two new values behind
        // without this reset.
        group = Group();
    }
    member = group;
}

void GlobalCfg::ParseParams() {
    if (const auto* row = GetRow("bomb_fish_shake_camera_id")) bomb_fish_shake_camera_id = row->value;

    {
        // Filled by hand because an absent name must become empty text; FillFromJson would make it
        // "0".
        black_fish_shake_camera group;
        try {
            if (auto json = RowJson("black_fish_shake_camera_id")) {
                group.create = JsonPathHelper::TryGetValue(*json, "create", "");
                group.destroy = JsonPathHelper::TryGetValue(*json, "destroy", "");
            }
        } catch (const std::exception& e) {
            LogRowError("black_fish_shake_camera_id", e);
            group = black_fish_shake_camera();
        }
        m_black_fish_shake_camera = group;
    }

    try {
        if (auto json = RowJson("black_hole_param")) {
            // Each value is assigned as soon as it converts, so a bad rotate_angle still leaves
            // the new move_to_speed in force.
            m_move_to_speed =
                FloatOf("move_to_speed", JsonPathHelper::TryGetValue(*json, "move_to_speed", "0.1"));
            m_rotate_angle = FloatOf("rotate_angle", JsonPathHelper::TryGetValue(*json, "rotate_angle", "2"));
        }
    } catch (const std::exception& e) {
        LogRowError("black_hole_param", e);
    }

    ParseGroup("bomb_eff_param", m_bomb_eff_param);

    if (const auto* row = GetRow("fly_coin_type")) {
        // An unknown text keeps the type already held: Coin at first, or the one set by a previous
        // load.
        if (auto t = CfgEnumParse<FlyCoinType>(row->value, false))
            fly_coin_type = *t;
        else
            GameLogger::LogError(std::string("Config table ") + kTableName + ", key fly_coin_type: \"" +
                                 row->value + "\" is no fly-coin type; " + CfgEnumName(fly_coin_type) +
                                 " is kept");
    }

    ParseGroup("fly_coin_param", m_fly_coin_param);
    ParseGroup("fish_hit_mat_param", m_fish_hit_mat_param);
    ParseGroup("special_net", m_special_net);
    ParseGroup("special_show_score_param", m_special_show_score_param);
    ParseGroup("lightning_fish_param", m_lightning_fish_param);
}

}  // namespace client
