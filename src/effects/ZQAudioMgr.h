#pragma once

namespace client::ZQSystem {

// The audio facade: channels, clips, volumes and vibration.
class ZQAudioMgr {
public:
    static constexpr const char* ENABLE_MOBILE_VIBRATE = "ENABLE_MOBILE_VIBRATE";

    static ZQAudioMgr& instance();

    // Reads the vibration setting.
    void Init();

    // The player's vibration setting, read before each vibration.
    bool EnableVibrate() const { return enableVibrate_; }
    void SetEnableVibrate(bool on);

private:
    bool enableVibrate_ = true;
    bool inited_ = false;
};

}  // namespace client::ZQSystem
