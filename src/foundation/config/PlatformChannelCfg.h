#pragma once

namespace client::DEdiro {

// The distribution-channel table packed with the client (text resource
// "PlatformChannelCfg"), loaded when the core object starts. This form
// holds no rows yet: every channel lookup misses.
class PlatformChannelCfg {
public:
    static PlatformChannelCfg& instance();

    void LoadCfg();
    bool loaded() const { return loaded_; }

private:
    PlatformChannelCfg() = default;
    bool loaded_ = false;
};

}  // namespace client::DEdiro
