#pragma once

namespace client::ZQSystem {

// The two category volumes the player sets (1 = full), kept in GData as
// AudioSoundVol and AudioMusicVol. Setting one re-applies it to every
// channel of its category at once.
class ZQAudioVolumeMgr {
public:
    static ZQAudioVolumeMgr& instance();

    // Reads both from GData ("1" when never stored; a text that is no number
    // is logged and read as 1), applies them and writes them back.
    void Init();

    float soundVol() const { return soundVol_; }
    float musicVol() const { return musicVol_; }
    // Clamped to 0..1.
    void SetSoundVol(float value);
    void SetMusicVol(float value);
    // Write the current value to GData.
    void RecordSoudVol();
    void RecordMusicVol();

private:
    float soundVol_ = 1.0f;
    float musicVol_ = 1.0f;
};

}  // namespace client::ZQSystem
