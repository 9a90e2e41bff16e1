#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"
#include "foundation/config/GlobalCfg.h"

namespace client {

// A coin size for a range of fish multiples: a multiple m matches when
// minMultiple < m <= maxMultiple.
struct FlyCoinSizeFactor {
    std::int32_t minMultiple = 0;
    std::int32_t maxMultiple = 0;
    float size = 0;
    float factor = 1;
    bool useFactor = false;

    float scaledSize() const { return useFactor ? size * factor : size; }
    bool Matches(std::int32_t m) const { return minMultiple < m && m <= maxMultiple; }
    FlyCoinSizeFactor Clone() const { return *this; }
};

// How the coins of a win are laid out for a range of multiples (m_min < m
// <= m_max): m_num slots around the spawn point.
struct FlyCoinCountRule {
    std::int32_t m_min = 0;
    std::int32_t m_max = 1;
    std::int32_t m_num = 1;
    std::int32_t m_lownum = 0;
    float m_R1 = 0;
    float m_R2 = 0;
    float m_R3 = 0;
    bool m_randomPos = false;
    // The layout built last.
    std::vector<engine::Vector3> m_positions;

    FlyCoinCountRule() = default;
    FlyCoinCountRule(std::int32_t min, std::int32_t max, std::int32_t num, std::int32_t lownum, float r1,
                     float r2, float r3, bool randomPos)
        : m_min(min),
          m_max(max),
          m_num(num),
          m_lownum(lownum),
          m_R1(r1),
          m_R2(r2),
          m_R3(r3),
          m_randomPos(randomPos) {}

    bool Matches(std::int32_t m) const { return m_min < m && m <= m_max; }
    FlyCoinCountRule Clone() const { return *this; }
    std::string ToString() const;

    // The rule of the current row for the multiple, capped by the row's
    // coin-number limit with `flying` coins already in the air.
    static FlyCoinCountRule SelectRule(std::int32_t multiple, std::int32_t flying);

    // RandomPositions when m_randomPos, else FixedPositions(m_num); kept in m_positions.
    const std::vector<engine::Vector3>& BuildPositions();
    // Offsets from the spawn point (z 0): one in the middle, two side by side,
    // else n on a circle of radius m_R1 from the top, counter-clockwise.
    std::vector<engine::Vector3> FixedPositions(std::int32_t n) const;
    // m_num offsets in [-m_R1, m_R1] x [0, m_R2].
    std::vector<engine::Vector3> RandomPositions() const;
    // None for n <= 0, else the layout with n fixed slots.
    std::optional<std::vector<engine::Vector3>> PositionsFor(std::int32_t n);
};

// Entry 0 of "coinNumLimit" caps the coins of a win.
struct FlyCoinNumLimit {
    std::int32_t maxTotal = 0;
    std::int32_t maxFlying = 0;
    FlyCoinNumLimit Clone() const { return *this; }
};

// One row of "flyCoinConfig", keyed by the name of its fly-coin type. The
// list columns hold JSON arrays of arrays; they are parsed once the row is
// filled.
class FlyCoinConfigItem : public ConfigItem {
public:
    FlyCoinType flyCoinType = FlyCoinType::Coin;
    bool useFrameAni = false;
    float particleLiveTime = 0;
    float screenDistance1 = 0;
    float screenDistance2 = 0;
    bool usePathLimit = false;
    bool unionAppear = false;
    float dealyPopup = 0;
    float popupAngle = 0;
    std::int32_t popupFrame = 0;
    float popupScaleTime = 0;
    std::int32_t popupNum = 0;
    std::int32_t popupType = 0;
    std::int32_t popupHight_1 = 0;
    std::int32_t popupHight_2 = 0;
    float popupHightFac = 0;
    float popupTime_1 = 0;
    float popupTime_2 = 0;
    float popupTimeFac = 0;
    float delayPath = 0;
    float flyEndScaleFac = 0;
    bool flyAngleToggle = false;
    float flyAngleSmall = 0;
    float flyAngleBig = 0;
    std::int32_t flyFrame = 0;
    float flySpeed = 0;
    bool useCoinScaleFactor = false;
    std::string coinScales;
    bool randomPos = false;
    std::string coinNumAndPos;
    bool useCoinNumLimit = false;
    std::string coinNumLimit;
    bool useNumScaleFactor = false;
    std::string numScales;

    CFG_ITEM_FIELDS(FlyCoinConfigItem, flyCoinType, useFrameAni, particleLiveTime, screenDistance1,
                    screenDistance2, usePathLimit, unionAppear, dealyPopup, popupAngle, popupFrame,
                    popupScaleTime, popupNum, popupType, popupHight_1, popupHight_2, popupHightFac,
                    popupTime_1, popupTime_2, popupTimeFac, delayPath, flyEndScaleFac, flyAngleToggle,
                    flyAngleSmall, flyAngleBig, flyFrame, flySpeed, useCoinScaleFactor, coinScales, randomPos,
                    coinNumAndPos, useCoinNumLimit, coinNumLimit, useNumScaleFactor, numScales)

    std::vector<FlyCoinSizeFactor> coinScaleList;
    std::vector<FlyCoinCountRule> coinNumAndPosList;
    // Always at least two entries, padded with (0, 0).
    std::vector<FlyCoinNumLimit> coinNumLimitList;
    std::vector<FlyCoinSizeFactor> numScaleList;

    std::string GetKey() const override;
    // Parses the list columns; an entry that does not fit is skipped and logged.
    void OnItemParsed() override;
};

// The coin-flight table "flyCoinConfig" and the row of the type in use.
class FlyCoinConfig {
public:
    static constexpr const char* kTableName = "flyCoinConfig";
    // The size a coin template is made for.
    static constexpr float kDefaultCoinSize = 96;

    static FlyCoinConfig& instance();

    // Reads the table from the essential configuration bundle.
    void LoadTable();
    ConfigFile<FlyCoinConfigItem>* table() const { return m_cfgFile.get(); }
    // A table built elsewhere (tests, tools); the current row is dropped.
    void SetTable(std::unique_ptr<ConfigFile<FlyCoinConfigItem>> table);

    // The current row becomes the type's; none (logged) when the table has no such row.
    void SelectType(FlyCoinType type);
    const FlyCoinConfigItem* GetCurrentRow() const { return m_curFlyCoinCfgData; }
    const FlyCoinConfigItem* GetTypeRow(FlyCoinType type) const;
    // Loads the table first when it is not loaded.
    const ConfigFile<FlyCoinConfigItem>::ItemMap* GetAllRows();

    std::int32_t popupNum() const { return Get(&FlyCoinConfigItem::popupNum); }
    float popupAngle() const { return Get(&FlyCoinConfigItem::popupAngle); }
    float popupScaleTime() const { return Get(&FlyCoinConfigItem::popupScaleTime); }
    std::int32_t popupType() const { return Get(&FlyCoinConfigItem::popupType); }
    std::int32_t popupHight_1() const { return Get(&FlyCoinConfigItem::popupHight_1); }
    std::int32_t popupHight_2() const { return Get(&FlyCoinConfigItem::popupHight_2); }
    float popupHightFac() const { return Get(&FlyCoinConfigItem::popupHightFac); }
    float popupTime_1() const { return Get(&FlyCoinConfigItem::popupTime_1); }
    float popupTime_2() const { return Get(&FlyCoinConfigItem::popupTime_2); }
    float popupTimeFac() const { return Get(&FlyCoinConfigItem::popupTimeFac); }
    float delayPath() const { return Get(&FlyCoinConfigItem::delayPath); }
    bool flyAngleToggle() const { return Get(&FlyCoinConfigItem::flyAngleToggle); }
    float flyAngleSmall() const { return Get(&FlyCoinConfigItem::flyAngleSmall); }
    float flyAngleBig() const { return Get(&FlyCoinConfigItem::flyAngleBig); }
    float flySpeed() const { return Get(&FlyCoinConfigItem::flySpeed); }
    float flyEndScaleFac() const { return Get(&FlyCoinConfigItem::flyEndScaleFac); }
    std::vector<FlyCoinSizeFactor> coinScales() const;
    std::vector<FlyCoinCountRule> coinNumAndPos() const;

    // The scaled size of the first matching range (multiples below 1 count as
    // 1); kDefaultCoinSize when none matches or there is no current row.
    float GetCoinSize(std::int32_t multiple) const;
    // The first matching rule (multiples below 1 count as 1), else (0, 1, 1, 1, 0, 0, 0, false).
    FlyCoinCountRule GetCountRule(std::int32_t multiple) const;

    // Logs "flySpeed <= 0" once per row; true when the speed is usable.
    bool CheckFlySpeed(const FlyCoinConfigItem& row);

private:
    template <class F>
    F Get(F FlyCoinConfigItem::*field) const {
        return m_curFlyCoinCfgData ? m_curFlyCoinCfgData->*field : F{};
    }
    std::unique_ptr<ConfigFile<FlyCoinConfigItem>> m_cfgFile;
    const FlyCoinConfigItem* m_curFlyCoinCfgData = nullptr;
    std::set<const FlyCoinConfigItem*> speedLogged_;
};

}  // namespace client
