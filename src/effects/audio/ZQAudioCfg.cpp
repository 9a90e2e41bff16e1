/*
 * Loads the audio table, removes the rows that cannot be used and looks rows up by name. GetItem
 * gives null until Load has run, and a row it returned must not be kept across another Load, which
 * replaces the whole table.
 */
#include "effects/audio/ZQAudioCfg.h"

#include <vector>

#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

ZQAudioCfg& ZQAudioCfg::instance() {
    static ZQAudioCfg s;
    return s;
}

void ZQAudioCfg::Load() {
    audioCfg = std::make_unique<ConfigFile<ZQAudioCfgItem>>("audioConfig", true);
    // The keys are collected first and erased afterwards, because erasing a row inside the loop
    // would invalidate the iterator the loop stands on.
    std::vector<std::string> bad;
    for (auto& [key, row] : audioCfg->GetAllItems()) {
        if (row->name.empty()) {
            GameLogger::LogError("ZQAudioCfg: a row of audioConfig (id " + std::to_string(row->id) +
                                 ") has no name; left out");
            bad.push_back(key);
        } else if (!row->parsedWhole) {
            GameLogger::LogError("ZQAudioCfg: the row " + row->name +
                                 " of audioConfig does not parse; left out");
            bad.push_back(key);
        }
    }
    for (const auto& key : bad) audioCfg->GetAllItems().erase(key);
}

const ZQAudioCfgItem* ZQAudioCfg::GetItem(const std::string& name) const {
    return audioCfg ? audioCfg->GetItem(name) : nullptr;
}

}  // namespace client::ZQSystem
