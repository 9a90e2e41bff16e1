#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/assets/XmlReader.h"

namespace client {

// The bonus range of one lightning fish ("flash_fish").
struct BonusRangeCfgItem {
    std::int32_t id = 0;  // monster id
    std::int32_t min_bonus = 0;
    std::int32_t max_bonus = 0;
};

// The table "flash_fish": the bonus range of each lightning-type fish.
class XmlCfgLoader {
public:
    static XmlCfgLoader& instance();

    // Refills the table from the reader. False without a reader, or when a
    // row was bad (logged with the row; the rows before it stay).
    bool Initialize(engine::XmlReader* reader);
    // The row of that monster id, or nothing.
    const BonusRangeCfgItem* GetBonusRange(std::int32_t monsterId) const;

    std::unordered_map<std::int32_t, BonusRangeCfgItem> m_cfgs;

    static constexpr const char* kTableName = "flash_fish";
};

}  // namespace client
