#include "effects/ShaderCtrler.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

int ShaderCtrler::s_globalMaximumLOD = ShaderCtrler::MAX_SHADER_LOD;

void ShaderCtrler::Init() {
    DeviceQualityCfg::instance().Init();
    SetLowLod();
}

void ShaderCtrler::SetLowLod() {
    SetLevel(MIN_SHADER_LOD, false, "0");
}

void ShaderCtrler::SetMidLod() {
    SetLevel(MID_SHADER_LOD, false, "1");
}

void ShaderCtrler::SetHighLod() {
    SetLevel(MAX_SHADER_LOD, true, "2");
}

void ShaderCtrler::setShaderLod(int level) {
    s_globalMaximumLOD = level;
    engine::Shader::SetGlobalMaximumLOD(level);
}

void ShaderCtrler::SetLevel(int level, bool shadowCamOn, const char* stored) {
    setShaderLod(level);
    if (auto* cam = GlobalObjs::s_shadowCam.Get())
        if (auto* go = cam->sceneObject()) go->SetActive(shadowCamOn);
    // Stored for the record; the start always begins at the low level.
    GData::Set(GDataType::ShaderLod, stored);
}

int ShaderCtrler::GetMemoryTier() {
    const int mb = engine::Application::systemMemorySize();
    if (mb <= 1024) return 0;
    if (mb <= 2048) return 1;
    return 2;
}

void ShaderPropConfigItem::OnParsed() {
    props.clear();
    if (property.empty()) return;
    size_t start = 0;
    for (;;) {
        size_t colon = property.find(':', start);
        props.push_back(property.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
}

DeviceQualityCfg& DeviceQualityCfg::instance() {
    static DeviceQualityCfg cfg;
    return cfg;
}

int DeviceQualityCfg::GetDeviceLevel(const std::string& deviceType) const {
    if (!table_) return 2;
    auto it = table_->find(deviceType);
    return it == table_->end() ? 2 : it->second.level;
}
}  // namespace client
