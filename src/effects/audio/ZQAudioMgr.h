#pragma once

#include <string>

#include "effects/audio/ZQAudioChannelMgr.h"
#include "effects/audio/ZQAudioClipCache.h"
#include "engine/core/Value.h"

namespace client::ZQSystem {

// The audio facade: sounds and music by clip name (with its ".ogg", as in
// "audioConfig") on the fourteen pooled channels, the two category volumes
// and the vibration switch. Requests for which no channel is idle are
// dropped silently; a name without a row logs a yellow
// "null == audioCfg, name: " line and plays nothing. Main thread only.
class ZQAudioMgr {
public:
    static constexpr const char* ENABLE_MOBILE_VIBRATE = "ENABLE_MOBILE_VIBRATE";

    static ZQAudioMgr& instance();

    // Loads "audioConfig", builds the channels, reads the volumes, listens
    // for "RELOGIN" (which stops everything) and reads the vibration switch.
    void Init();

    void PlaySound(const std::string& name);
    // As PlaySound, then nudges the volume up or down a little at random.
    void PlaySoundRandomVolue(const std::string& name);
    // Not while a sound channel already plays that clip.
    void PlaySoundOnlyOne(const std::string& name);
    void PlaySoundWithParam(const std::string& name, bool loop, bool fadeIn);
    // As PlaySound; the clip's length in seconds, 0 without a clip.
    float PlaySoundEx(const std::string& name);
    // On the row's music channel; pauseOthers fades the other music channels
    // out and leaves them paused (the chosen one is spared).
    void PlayMusic(const std::string& name, bool loop, bool fadeIn, bool pauseOthers);
    // Every sound channel playing that clip, at once; only a clip already
    // loaded counts (nothing is loaded).
    void StopSound(const std::string& name);
    void PauseSound(const std::string& name);
    // All fourteen channels, at once.
    void StopAll();
    void UpdateSoundVol();
    void UpdateMusicVol();

    // The stored switch: a non-empty "ENABLE_MOBILE_VIBRATE" preference.
    bool GetEnableVibrate() const;
    // Sets the switch and stores it ("TRUE", or an empty text when off).
    void SetEnableVibrate(bool on);
    // The switch as the game reads it before vibrating; setting it leaves
    // the preference alone.
    bool EnableVibrate() const { return enableVibrate_; }
    void EnableVibrate(bool on) { enableVibrate_ = on; }

    ZQAudioChannelMgr& channels() { return channels_; }
    ZQAudioClipCache& clips() { return clips_; }

    // Forgets the loaded clips (tests; the process keeps them for its run).
    void ResetForTests() { clips_ = ZQAudioClipCache(); }

private:
    ZQAudioMgr() = default;
    void OnRelogin(const engine::ValueList& args);
    // The clip and the first idle sound channel; false (nothing played) without either.
    bool PlayOnFreeSound(const std::string& name, bool loop, bool fadeIn, bool randomVolume);

    ZQAudioChannelMgr channels_;
    ZQAudioClipCache clips_;
    bool enableVibrate_ = true;
};

}  // namespace client::ZQSystem
