#include "foundation/config/PlatformChannelCfg.h"

namespace client::DEdiro {

PlatformChannelCfg& PlatformChannelCfg::instance() {
    static PlatformChannelCfg s;
    return s;
}

void PlatformChannelCfg::LoadCfg() {
    loaded_ = true;
}

}  // namespace client::DEdiro
