#include "foundation/l10n/LocalizationMgr.h"

namespace client {

LocalizationMgr& LocalizationMgr::instance() {
    static LocalizationMgr mgr;
    return mgr;
}

void LocalizationMgr::CheckTranslate(std::optional<std::string>& value, const std::string& attrName,
                                     const std::string& tableName) {
    if (regionType == RegionType::CN) return;
}

void LocalizationMgr::TranslateXml(engine::XmlDocument& doc, const std::string& tableName) {
    if (regionType == RegionType::CN) return;
}

}  // namespace client
