/*
 * Fills a map of bonus ranges from an XML reader supplied by the caller and looks them up by
 * monster id. Initialize empties the map before anything else, so even a call without a reader
 * drops the old rows and invalidates pointers returned by GetBonusRange.
 */
#include "foundation/config/XmlCfgLoader.h"

#include "engine/runtime/CompositeFormat.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// ReadInt alone would turn a missing attribute into the default 0; the check makes it an error,
// which ReadItems logs before it stops reading.
std::int32_t RequiredInt(const engine::XmlReader& r, const char* name) {
    if (!r.GetAttribute(name))
        throw CfgValueError(CfgValueError::Reason::Malformed, "attribute is missing", name);
    return XmlCfgUtil::ReadInt(r, name, 0);
}

}  // namespace

XmlCfgLoader& XmlCfgLoader::instance() {
    static XmlCfgLoader loader;
    return loader;
}

bool XmlCfgLoader::Initialize(engine::XmlReader* reader) {
    m_cfgs.clear();
    if (!reader) {
        GameLogger::LogError(engine::Format("can not find XmlDocument.{0}--KD", ""));
        return false;
    }
    return XmlCfgUtil::ReadItems(*reader, kTableName, [&](int row) {
        BonusRangeCfgItem item;
        item.id = RequiredInt(*reader, "id");
        item.min_bonus = RequiredInt(*reader, "min_bonus");
        item.max_bonus = RequiredInt(*reader, "max_bonus");
        // emplace leaves an existing entry untouched, so a repeated id is reported without ending
        // the load.
        if (!m_cfgs.emplace(item.id, item).second)
            GameLogger::LogError(std::string("Config table ") + kTableName + ", row " + std::to_string(row) +
                                 ": repeated id " + std::to_string(item.id) + "; the first row is kept");
    });
}

const BonusRangeCfgItem* XmlCfgLoader::GetBonusRange(std::int32_t monsterId) const {
    auto it = m_cfgs.find(monsterId);
    return it == m_cfgs.end() ? nullptr : &it->second;
}

}  // namespace client
