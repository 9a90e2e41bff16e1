/*
 * Loads audio clips on first request and hands out the same shared clip afterwards. GetAudioClip
 * turns a name into a resource id through the audio table, so that table must be loaded first.
 */
#include "effects/audio/ZQAudioClipCache.h"

#include "effects/audio/ZQAudioCfg.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client::ZQSystem {

std::shared_ptr<engine::AudioClip> ZQAudioClipCache::GetAudioClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const ZQAudioCfgItem* row = ZQAudioCfg::instance().GetItem(name);
    if (!row) {
        GameLogger::LogYellow("null == audioCfg, name: " + name);
        return nullptr;
    }
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(
        ResourceManager::instance().Instantiate(row->id, ResKind::AudioClip).asset);
    // The cast gives null for a failed load or another kind of asset. Null is stored too: Contains
    // is then true for the name while Find still gives null.
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<engine::AudioClip> ZQAudioClipCache::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace client::ZQSystem
