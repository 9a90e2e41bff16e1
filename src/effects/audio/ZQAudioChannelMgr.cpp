/*
 * Builds a fixed pool of audio channels under one lasting container and picks a channel for each
 * request. The picking methods only choose: they start and reserve nothing, so a channel counts as
 * idle until the caller plays on it. Before Build the lists are empty, and every lookup gives
 * null.
 */
#include "effects/audio/ZQAudioChannelMgr.h"

namespace client::ZQSystem {

namespace {

std::string WithoutOgg(std::string name) {
    // Removes each ".ogg", not just one at the end: "bgm_hall.ogg" becomes "bgm_hall". The search
    // restarts from the front after each removal.
    for (size_t at; (at = name.find(".ogg")) != std::string::npos;) name.erase(at, 4);
    return name;
}

}  // namespace

void ZQAudioChannelMgr::Build() {
    if (container_) return;
    engine::SceneObject* container = engine::SceneObject::Create("ZqAudioContainer");
    // Music goes on across scenes.
    engine::DontDestroyOnLoad(container);
    container_ = container;
    // The old references may outlive a lost container, so they are dropped before the new channels
    // are added; otherwise the indexes would still lead to the old ones.
    sounds_.clear();
    musics_.clear();
    auto make = [container](const std::string& name, ZQAudioType type) {
        auto* unit = engine::SceneObject::Create(name, container)->AddComponent<ZQAudioUnit>();
        unit->SetAudioType(type);
        return engine::Ref<ZQAudioUnit>(unit);
    };
    for (int i = 0; i < SOUND_CHANNEL_COUNT; ++i)
        sounds_.push_back(make("sound chn " + std::to_string(i), ZQAudioType::Sound));
    for (int i = 0; i < MUSIC_CHANNEL_COUNT; ++i)
        musics_.push_back(make("music chn " + std::to_string(i), ZQAudioType::Music));
}

ZQAudioUnit* ZQAudioChannelMgr::sound(int index) const {
    return index >= 0 && index < static_cast<int>(sounds_.size()) ? sounds_[index].Get() : nullptr;
}

ZQAudioUnit* ZQAudioChannelMgr::music(int index) const {
    return index >= 0 && index < static_cast<int>(musics_.size()) ? musics_[index].Get() : nullptr;
}

ZQAudioUnit* ZQAudioChannelMgr::GetFreeSoundUnit() const {
    for (const auto& r : sounds_)
        if (ZQAudioUnit* u = r.Get(); u && !u->IsPlaying()) return u;
    return nullptr;
}

ZQAudioUnit* ZQAudioChannelMgr::GetOnlyOneSoundUnit(const std::string& name) const {
    const std::string bare = WithoutOgg(name);
    // The idle channel is only remembered, since a later channel may be playing the clip: with
    // channel 0 idle and channel 3 playing it, the answer is null, not channel 0.
    ZQAudioUnit* idle = nullptr;
    for (const auto& r : sounds_) {
        ZQAudioUnit* u = r.Get();
        if (!u) continue;
        if (u->IsPlaying()) {
            if (u->GetCurrentClip() && u->GetCurrentClip()->name() == bare) return nullptr;
        } else if (!idle) {
            idle = u;
        }
    }
    return idle;
}

ZQAudioUnit* ZQAudioChannelMgr::GetMusicUnit(int channel) const {
    // A fixed channel is returned even in the middle of a track, so the caller's Play replaces
    // what it holds. Numbers outside the range, such as -1 or 4, go to the search for an idle one.
    if (channel >= 0 && channel < MUSIC_CHANNEL_COUNT) return music(channel);
    for (const auto& r : musics_)
        if (ZQAudioUnit* u = r.Get(); u && !u->IsPlaying()) return u;
    return nullptr;
}

}  // namespace client::ZQSystem
