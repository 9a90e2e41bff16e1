#include "effects/GrayCamera.h"

#include "foundation/config/GData.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool GrayCamera::s_gray = false;
std::shared_ptr<engine::Shader> GrayCamera::s_grayShader;

void GrayCamera::Init() {
    s_grayShader = engine::Shader::Find(kShaderName);
    if (!s_grayShader) {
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
