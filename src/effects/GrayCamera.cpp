#include "effects/GrayCamera.h"

#include "combat/GData.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool GrayCamera::s_gray = false;
bool GrayCamera::s_hasGrayShader = false;

namespace {
// The headless renderer has no shader library yet, so the effect's shader
// is never found.
bool FindGrayShader() {
    return false;
}
}  // namespace

void GrayCamera::Init() {
    s_hasGrayShader = FindGrayShader();
    if (!s_hasGrayShader) {
        GameLogger::LogError("null == s_grayShader");
        return;
    }
    LoadStoredSwitch();
}

void GrayCamera::LoadStoredSwitch() {
    s_gray = GData::GetStr(kPrefKey, "0") == "1";
}

void GrayCamera::ApplyConfigSwitch() {
    const GlobalCfgItem* row = GlobalCfg::instance().GetRow("gray_cam");
    if (!row) return;
    GData::SetStr(kPrefKey, row->value);
    s_gray = row->value == "1";
}

}  // namespace client
