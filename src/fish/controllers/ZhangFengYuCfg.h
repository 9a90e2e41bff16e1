#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/XmlDocument.h"

namespace client {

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
    // The row of the monster, or null.
    const ZhangFengYuItem* GetItem(std::int32_t monsterId) const;
    const std::vector<ZhangFengYuItem>& items() const { return items_; }

private:
    std::vector<ZhangFengYuItem> items_;
};

}  // namespace client
