/*
 * Loads growth rows from XML and turns a fish's current worth into scale factors for its model and
 * font. Initialize has to run before the lookups, which go through GetItem's linear search over
 * the rows of one shared instance.
 */
#include "fish/controllers/ZhangFengYuCfg.h"

#include <algorithm>
#include <string>

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

ZhangFengYuCfg& ZhangFengYuCfg::instance() {
    static ZhangFengYuCfg s;
    return s;
}

void ZhangFengYuCfg::Initialize(const engine::XmlDocument* document) {
    if (!document) return;
    pugi::xml_node root = document->Doc().child("root");
    for (pugi::xml_node node : root.children("item")) {
        // The try sits inside the loop and the row is added last, so an exception costs that one
        // row and the next is still read.
        try {
            ZhangFengYuItem item;
            item.monsterid = XmlCfgUtil::GetInt(node, "monsterid", 0);
            item.maxWorthFac = XmlCfgUtil::GetFloat(node, "maxWorthFac", 0);
            item.maxModelFac = XmlCfgUtil::GetFloat(node, "maxModelFac", 0);
            item.baseFont = XmlCfgUtil::GetInt(node, "baseFont", 0);
            item.maxFontFac = XmlCfgUtil::GetFloat(node, "maxFontFac", 0);
            items_.push_back(item);
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("ZhangFengYuCfg Initialize error: ") + e.what());
        }
    }
}

const ZhangFengYuItem* ZhangFengYuCfg::GetItem(std::int32_t monsterId) const {
    // With duplicate ids the first row wins. Do not keep the pointer across another Initialize,
    // which may move the rows.
    for (const auto& it : items_)
        if (it.monsterid == monsterId) return &it;
    // A miss is logged only once rows are loaded; an empty table stays silent.
    if (!items_.empty())
        GameLogger::LogError("Error！涨分鱼 monsterid = " + std::to_string(monsterId) +
                             "，的 涨分 配置获取失败！--KD");
    return nullptr;
}

std::int32_t ZhangFengYuCfg::GetBaseFont(std::int32_t monsterId) const {
    const ZhangFengYuItem* item = GetItem(monsterId);
    return item ? item->baseFont : 70;
}

ZhangFengYuFactors ZhangFengYuCfg::GetScaleFactors(float baseWorth, float currentWorth,
                                                   std::int32_t monsterId) const {
    const ZhangFengYuItem* item = GetItem(monsterId);
    if (!item) return {};
    const float top = baseWorth * item->maxWorthFac;
    // Keeps a zero or negative top, as from a row with maxWorthFac 0, out of the division below.
    if (top <= 0) {
        GameLogger::LogError("ZhangFengYuCfg GetScaleFactors: no worth to grow towards for monsterid = " +
                             std::to_string(monsterId) + " (base " + std::to_string(baseWorth) +
                             " x maxWorthFac " + std::to_string(item->maxWorthFac) + ")");
        return {};
    }
    // Growth counts from zero, not from the base worth: base 100 with maxWorthFac 5 gives top 500,
    // so worth 250 is ratio 0.5 and a maxModelFac of 2 gives model 1.5.
    const float ratio = std::clamp(currentWorth / top, 0.0f, 1.0f);
    return {1 + (item->maxModelFac - 1) * ratio, 1 + (item->maxFontFac - 1) * ratio};
}

}  // namespace client
