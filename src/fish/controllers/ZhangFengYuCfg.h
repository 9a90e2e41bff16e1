#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/XmlDocument.h"

namespace client {

struct ZhangFengYuFactors {
    float model = 1;
    float font = 1;
};

struct ZhangFengYuItem {
    std::int32_t monsterid = 0;
    float maxWorthFac = 0;
    float maxModelFac = 0;
    std::int32_t baseFont = 0;
    float maxFontFac = 0;
};

// How a growing fish swells with its worth.
class ZhangFengYuCfg {
public:
    static ZhangFengYuCfg& instance();

    // Adds one row per `item` element under `root`; a second call appends.
    void Initialize(const engine::XmlDocument* document);
    // The row of the monster; null (logged) when it has none, never another
    // fish's row.
    const ZhangFengYuItem* GetItem(std::int32_t monsterId) const;
    // The row's base font size, 70 without a row.
    std::int32_t GetBaseFont(std::int32_t monsterId) const;
    // How far model and font have grown at the current worth: from 1 at
    // no worth to the row's maxima at base x maxWorthFac and beyond; (1, 1)
    // without a row or with no worth to grow towards (logged).
    ZhangFengYuFactors GetScaleFactors(float baseWorth, float currentWorth, std::int32_t monsterId) const;
    const std::vector<ZhangFengYuItem>& items() const { return items_; }

private:
    std::vector<ZhangFengYuItem> items_;
};

}  // namespace client
