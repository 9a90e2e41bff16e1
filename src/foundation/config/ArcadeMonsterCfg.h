#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/assets/XmlReader.h"
#include "engine/math/Vector3.h"
#include "foundation/config/CfgEnum.h"
#include "foundation/config/CfgOrderedMap.h"
#include "foundation/config/JsonPathHelper.h"

namespace client {

// The special kind of a fish (column "fish_type").
enum class SpecialFishType : std::int32_t {
    Fish_None = 0,
    Fish_Common = 1,
    Fish_King = 2,
    Fish_Scattering = 3,
    Fish_Lightning = 4,
    Fish_Ice = 5,
    Fish_HeiDong = 6,
    Fish_Bomb = 7,
    Fish_SplitBomb = 8,
    Fish_ScratchCard = 9,
    Fish_NengLiang = 10,
    Fish_BiBei = 11,
    Fish_Bullet = 12,
    Fish_Time = 13,
    Fish_Aiguill = 14,
    Fish_Electri = 15,
    Fish_SmallBoss = 16,
    Fish_BigBoss = 17,
    Fish_Turntable = 18,
    Fish_Telephone_bill = 19,
    Fish_YouKun = 20,
    Fish_PaoTaiYu = 21,
    Fish_ZhuanPanYu = 22,
    Fish_FaCaiYu = 23,
    Fish_PenHuoLong = 24,
    Fish_CaiShenYu = 25,
};
CFG_ENUM(SpecialFishType, Fish_None, Fish_Common, Fish_King, Fish_Scattering, Fish_Lightning, Fish_Ice,
         Fish_HeiDong, Fish_Bomb, Fish_SplitBomb, Fish_ScratchCard, Fish_NengLiang, Fish_BiBei, Fish_Bullet,
         Fish_Time, Fish_Aiguill, Fish_Electri, Fish_SmallBoss, Fish_BigBoss, Fish_Turntable,
         Fish_Telephone_bill, Fish_YouKun, Fish_PaoTaiYu, Fish_ZhuanPanYu, Fish_FaCaiYu, Fish_PenHuoLong,
         Fish_CaiShenYu)

// How a dying fish turns (column "dead_rotetype").
enum class DeadRoteType : std::int32_t { None = 0, RoteX = 1, RoteZ = 2 };
CFG_ENUM(DeadRoteType, None, RoteX, RoteZ)

// The view of a monster row that a live fish keeps.
class IMonsterCfg {
public:
    virtual ~IMonsterCfg() = default;
    virtual std::int32_t GetMonsterId() const = 0;
    virtual const std::string& GetMonsterName() const = 0;
    virtual std::int32_t GetMonsterPrefabId(std::int32_t ignored) const = 0;
    virtual std::int32_t GetBonus() const = 0;
    virtual std::int32_t GetHandVibrate() const = 0;
    virtual std::int32_t GetColorType() const = 0;
    bool operator==(const IMonsterCfg&) const { return true; }
};

// One fish kind of "monsterCfg".
class ArcadeMonsterCfgItem : public IMonsterCfg {
public:
    using Json = JsonPathHelper::Json;

    std::int32_t id = -1;
    std::string name;
    std::int32_t prefabId = -1;        // current object template (the festival switch changes it)
    std::int32_t normalPrefabId = -1;  // object template as loaded
    std::string iconSpr = "fishicon_013";
    std::string normalIconSpr = "fishicon_013";
    std::optional<std::vector<std::string>> aiFiles;
    std::optional<std::vector<std::string>> pathFiles;
    std::int32_t cluster_id = 0;
    std::string cluster = "[1]";
    std::int32_t group_id = 0;
    std::string introduce;
    std::int32_t flyCoinNum = 2;
    SpecialFishType fish_type = SpecialFishType::Fish_Common;
    float deadTime = 1.5f;
    DeadRoteType deadRoteType = DeadRoteType::RoteX;
    std::string ai;
    std::int32_t difficulty = 0;
    std::int32_t bonus = 0;
    std::optional<std::vector<std::int32_t>> bonus_interval;
    std::int32_t hand_vibrate = 0;
    std::string min_version;
    std::int32_t start_path = 0;
    std::int32_t end_path = 0;
    std::optional<Json> anim_cfg;
    engine::Vector3 mode_scale{1, 1, 1};
    std::int32_t sideLooking = 0;
    engine::Vector3 mode_rotate{0, 0, 0};
    engine::Vector3 mode_rotate_ex{0, 0, 0};
    engine::Vector3 ui_mode_scale{1, 1, 1};
    engine::Vector3 ui_mode_rot{0, 0, 0};
    engine::Vector3 ui_mode_pos{0, 0, 0};
    float hited_anim_duration = 1;
    std::int32_t bodySize = 1;
    std::int32_t anim_mesh_baker = 0;
    std::string deadAudio;
    std::optional<Json> born_cfg;
    std::optional<Json> dispear_cfg;
    std::int32_t dead_effect = 0;
    std::int32_t dead_effect_gem = 0;
    std::int32_t dead_scale = 1;
    std::string dead_shake_camera;
    bool is_show_born_effect = false;
    float born_scale_duration = 0;
    float born_alpha_duration = 0;
    bool is_show_dipear_effect = false;
    float dispear_scale_duration = 0;
    float dispear_alpha_duration = 0;
    std::int32_t max_iconeffectcount = 5;
    std::int32_t colorType = 0;
    std::string random_audio;
    std::string hited_audio;
    std::string castskill_audio;
    std::string leave_audio;

    std::int32_t GetMonsterId() const override { return id; }
    const std::string& GetMonsterName() const override { return name; }
    std::int32_t GetMonsterPrefabId(std::int32_t) const override { return prefabId; }
    std::int32_t GetBonus() const override { return bonus; }
    std::int32_t GetHandVibrate() const override { return hand_vibrate; }
    std::int32_t GetColorType() const override { return colorType; }

    // Fills the row from the `item` element the reader stands on. A
    // malformed or out-of-range number throws CfgValueError naming the
    // attribute; an unknown "fish_type" or "dead_rotetype" is logged and
    // keeps the default.
    void ParseXml(const engine::XmlReader& reader);
    // The text of that member of anim_cfg; nothing without anim_cfg or the
    // member. Throws client::Error when the member is not a JSON string.
    std::optional<std::string> GetAnimationCfg(const std::string& key) const;
    // Writes every column as an attribute under the name ParseXml reads it
    // from, so that a row written and read back is equal.
    void SaveToXml(pugi::xml_node element) const;
    // The columns by attribute name, as an ordered JSON object.
    Json GetDicFromMonsterCfgItem() const;

    bool operator==(const ArcadeMonsterCfgItem&) const = default;
};

// The catalogue of fish kinds, table "monsterCfg", by monster id in load order.
class ArcadeMonsterCfg {
public:
    using Item = ArcadeMonsterCfgItem;
    using Map = CfgOrderedMap<std::int32_t, std::unique_ptr<Item>>;

    static ArcadeMonsterCfg& instance();

    void Initialize();
    void LoadCfg();
    // Adds the row under its id; a repeated id is logged and the first row kept.
    void AddCfgItem(std::unique_ptr<Item> row);
    void RemoveCfgItem(std::int32_t id);
    Item* GetMonsterCfgById(std::int32_t id);
    Map& AllMonsterCfg() { return m_cfgs; }
    void WalkCfg(const std::function<void(Item&)>& action);
    // Reorders the rows by ascending id.
    void Sort();
    static bool CompareById(const Item& a, const Item& b) { return a.id < b.id; }
    // The largest id, at least 0.
    std::int32_t GetMaxMonsterId() const;
    void ChangeMonsterPrefabAndIconById(std::int32_t id, std::int32_t prefabId, const std::string& icon);
    void ChangeMonsterPrefabById(std::int32_t id, std::int32_t prefabId);
    void ResetMonsterPrefabAndIcon();

    static bool IsTargetSpecialFishType(std::int32_t monsterId, SpecialFishType kind);
    static bool IsNormalFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Common);
    }
    static bool IsFishKing(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_King);
    }
    static bool IsScatteringFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Scattering);
    }
    static bool IsLightningFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Lightning);
    }
    static bool IsIceFish(std::int32_t id) { return IsTargetSpecialFishType(id, SpecialFishType::Fish_Ice); }
    static bool IsHeiDongFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_HeiDong);
    }
    static bool IsBombFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Bomb);
    }
    static bool IsNengLianFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_NengLiang);
    }
    static bool IsBulletFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Bullet);
    }
    static bool IsTimeFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Time);
    }
    static bool IsAiguillFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Aiguill);
    }
    static bool IsElectriFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Electri);
    }
    static bool IsMallBoss(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_SmallBoss);
    }
    static bool IsBigBoss(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_BigBoss);
    }
    static bool IsTurntableFish(std::int32_t id) {
        return IsTargetSpecialFishType(id, SpecialFishType::Fish_Turntable);
    }

    static constexpr const char* kTableName = "monsterCfg";

private:
    Map m_cfgs;
};

}  // namespace client
