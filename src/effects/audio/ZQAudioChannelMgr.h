#pragma once

#include <string>
#include <vector>

#include "effects/audio/ZQAudioUnit.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace client::ZQSystem {

// The fourteen channels: ten for sounds, four for music, each on its own
// object ("sound chn 0".."sound chn 9", "music chn 0".."music chn 3") under
// "ZqAudioContainer", made once. A channel is idle when its source is not
// playing (stopped, finished or paused).
class ZQAudioChannelMgr {
public:
    static constexpr int SOUND_CHANNEL_COUNT = 10;
    static constexpr int MUSIC_CHANNEL_COUNT = 4;

    // Makes the container and the channels (again, when they are gone).
    void Build();
    bool built() const { return static_cast<bool>(container_); }

    // The lowest idle sound channel, or none.
    ZQAudioUnit* GetFreeSoundUnit() const;
    // None when a playing sound channel holds the clip of that name (its
    // ".ogg" removed) anywhere in the ten; else the lowest idle one, or none.
    ZQAudioUnit* GetOnlyOneSoundUnit(const std::string& name) const;
    // The channel of a row's `channel` (0..3, playing or not), else the
    // lowest idle music channel, or none.
    ZQAudioUnit* GetMusicUnit(int channel) const;

    ZQAudioUnit* sound(int index) const;
    ZQAudioUnit* music(int index) const;
    engine::SceneObject* container() const { return container_.Get(); }

private:
    engine::Ref<engine::SceneObject> container_;
    std::vector<engine::Ref<ZQAudioUnit>> sounds_;
    std::vector<engine::Ref<ZQAudioUnit>> musics_;
};

}  // namespace client::ZQSystem
