#include "foundation/l10n/LocalizationMgr.h"

#include "foundation/log/GameLogger.h"

namespace client {

LocalizationMgr& LocalizationMgr::instance() {
    static LocalizationMgr mgr;
    return mgr;
}

namespace {
const char* RegionName(RegionType r) {
    switch (r) {
        case RegionType::CN:
            return "CN";
        case RegionType::TW:
            return "TW";
        case RegionType::HK:
            return "HK";
        case RegionType::MO:
            return "MO";
        case RegionType::USD:
            return "USD";
    }
    return "CN";
}
}  // namespace

void LocalizationMgr::Init() {
    regionType = RegionType::TW;
    GameLogger::LogYellow(std::string("Region = ") + RegionName(regionType));
}

bool LocalizationMgr::Parse() {
    if (parseStep_ >= 8) {
        ++parseStep_;
        return false;
    }
    ++parseStep_;
    return true;
}

void LocalizationMgr::CheckTranslate(std::optional<std::string>& value, const std::string& attrName,
                                     const std::string& tableName) {
    if (regionType == RegionType::CN) return;
}

void LocalizationMgr::TranslateXml(engine::XmlDocument& doc, const std::string& tableName) {
    if (regionType == RegionType::CN) return;
}

}  // namespace client
