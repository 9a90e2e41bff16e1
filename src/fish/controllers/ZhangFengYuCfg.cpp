#include "fish/controllers/ZhangFengYuCfg.h"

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
    for (const auto& it : items_)
        if (it.monsterid == monsterId) return &it;
    return nullptr;
}

}  // namespace client
