/*
 * Keeps the vibration switch in memory and in GData: Init turns it on only for the stored text
 * "TRUE", and SetEnableVibrate writes both.
 */
#include "effects/ZQAudioMgr.h"

#include "foundation/config/GData.h"

namespace client::ZQSystem {

ZQAudioMgr& ZQAudioMgr::instance() {
    static ZQAudioMgr s;
    return s;
}

void ZQAudioMgr::Init() {
    inited_ = true;
    enableVibrate_ = GData::GetStr(ENABLE_MOBILE_VIBRATE, "") == "TRUE";
}

void ZQAudioMgr::SetEnableVibrate(bool on) {
    enableVibrate_ = on;
    GData::SetStr(ENABLE_MOBILE_VIBRATE, on ? "TRUE" : "");
}

}  // namespace client::ZQSystem
