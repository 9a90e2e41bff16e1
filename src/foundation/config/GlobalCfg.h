#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/XmlReader.h"
#include "foundation/config/CfgEnum.h"
#include "foundation/config/CfgFieldParser.h"
#include "foundation/config/CfgOrderedMap.h"
#include "foundation/config/JsonPathHelper.h"

namespace client {

// How flying coins are drawn.
enum class FlyCoinType : std::int32_t { Coin = 0, Star = 1, Particle = 2, Single = 3 };
CFG_ENUM(FlyCoinType, Coin, Star, Particle, Single)

// One row of "global_cfg": a key and its value text (often a JSON object).
struct GlobalCfgItem {
    std::string key;
    std::string value;

    // Reads "key" and "value" of the item the reader stands on (localised).
    void ParseXml(const engine::XmlReader& reader);
};

// The table "global_cfg": named tuning values of the special deaths, the
// coin flights, the fish hit flash and the score pop-ups. The JSON values of
// some rows are mapped onto parameter groups, present once InitCfg has run.
class GlobalCfg {
public:
    struct black_fish_shake_camera {
        std::string create;
        std::string destroy;
        CFG_FIELDS(black_fish_shake_camera, create, destroy)
    };
    struct bomb_eff_param {
        float sectionOneDuration = 0;
        float sectionOneScale = 0;
        float sectionTwoDuration = 0;
        float sectionTwoScale = 0;
        float sectionSpan = 0;
        float bonusFactor = 0;
        CFG_FIELDS(bomb_eff_param, sectionOneDuration, sectionOneScale, sectionTwoDuration, sectionTwoScale,
                   sectionSpan, bonusFactor)
    };
    struct fly_coin_param {
        float time_inverval = 0;
        CFG_FIELDS(fly_coin_param, time_inverval)
    };
    struct specail_show_score_param {
        float scale_time_spane = 0.5f;
        float start_scale = 0.5f;
        float scale_factor = 0.5f;
        float show_time = 1;
        CFG_FIELDS(specail_show_score_param, scale_time_spane, start_scale, scale_factor, show_time)
    };
    struct fish_hit_mat_param {
        float color_time_1 = 0;
        float color_time_2 = 0;
        float shader_anichange = 0;
        float shader_weight_wave3 = 0;
        float shader_anichange2 = 0;
        CFG_FIELDS(fish_hit_mat_param, color_time_1, color_time_2, shader_anichange, shader_weight_wave3,
                   shader_anichange2)
    };
    struct special_net {
        float bomb = 0;
        float black = 0;
        CFG_FIELDS(special_net, bomb, black)
    };
    struct lightning_fish_param {
        std::string idle_name;
        float idle_speed = 0;
        CFG_FIELDS(lightning_fish_param, idle_name, idle_speed)
    };

    static GlobalCfg& instance();

    // Loads "global_cfg" from the essential bundle and maps the parameter
    // rows. A missing table changes nothing. A bad row or value is logged
    // with the table and key and skipped; the rest still loads.
    void InitCfg();
    // The row of that key, or nothing.
    const GlobalCfgItem* GetRow(const std::string& key) const;

    // Fills every column of the group from the JSON object member of the
    // same name, "0" for a missing member. Throws for a value that does not
    // convert, or when `obj` is not an object.
    template <class Group>
    static void FillFromJson(Group& group, const JsonPathHelper::Json& obj) {
        for (const auto& f : Group::FieldTable().fields()) {
            std::string text = JsonPathHelper::TryGetValue(obj, std::string(f.name), "0");
            CfgFieldParser::ParseField(f, &group, text);
        }
    }

    CfgOrderedMap<std::string, GlobalCfgItem> m_rows;
    std::optional<std::string> bomb_fish_shake_camera_id;
    std::optional<black_fish_shake_camera> m_black_fish_shake_camera;
    float m_move_to_speed = 0.1f;
    float m_rotate_angle = 2;
    std::optional<bomb_eff_param> m_bomb_eff_param;
    FlyCoinType fly_coin_type = FlyCoinType::Coin;
    std::optional<fly_coin_param> m_fly_coin_param;
    std::optional<fish_hit_mat_param> m_fish_hit_mat_param;
    std::optional<special_net> m_special_net;
    std::optional<specail_show_score_param> m_special_show_score_param;
    std::optional<lightning_fish_param> m_lightning_fish_param;

    static constexpr const char* kTableName = "global_cfg";

private:
    void ParseParams();
    // The parsed JSON value of a row, or nothing when the row is missing.
    std::optional<JsonPathHelper::Json> RowJson(const std::string& key) const;
    template <class Group>
    void ParseGroup(const std::string& key, std::optional<Group>& member);
    void LogRowError(const std::string& key, const std::exception& e) const;
};

}  // namespace client
