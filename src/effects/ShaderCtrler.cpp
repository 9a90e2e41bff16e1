/*
 * Sets the engine-wide shader detail limit to one of three levels and holds the ids of seven
 * material properties. The level switches share SetLevel, which applies the limit, turns the
 * shadow camera on or off and stores a text for the level; setShaderLod alone does just the first
 * step. Init resolves the ids again, drops the device table and goes to the low level. The config
 * types at the end stand apart: one splits a property list, the other answers level lookups.
 */
#include "effects/ShaderCtrler.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

// Only the remembered value starts at 351; the engine is not told of a limit until setShaderLod
// first runs.
int ShaderCtrler::s_globalMaximumLOD = ShaderCtrler::MAX_SHADER_LOD;

int ShaderCtrler::s_aniChangeId = -1;
int ShaderCtrler::s_envColorId = -1;
int ShaderCtrler::s_selfColorId = -1;
int ShaderCtrler::s_weight_wave3 = -1;
int ShaderCtrler::s_op = -1;
int ShaderCtrler::s_change_alpha = -1;
int ShaderCtrler::s_tintColor = -1;

namespace {
// The -1 values above are constants, set before any run-time initialiser, so they cannot overwrite
// the ids written here at start-up.
void ResolveIds() {
    using engine::Shader;
    ShaderCtrler::s_aniChangeId = Shader::PropertyToID("_AniChange");
    ShaderCtrler::s_envColorId = Shader::PropertyToID("_envcolor");
    ShaderCtrler::s_selfColorId = Shader::PropertyToID("_Color");
    ShaderCtrler::s_weight_wave3 = Shader::PropertyToID("_weight_wave3");
    ShaderCtrler::s_op = Shader::PropertyToID("_op");
    ShaderCtrler::s_change_alpha = Shader::PropertyToID("_change_alpha");
    ShaderCtrler::s_tintColor = Shader::PropertyToID("_TintColor");
}
// An id is the same for a name on every lookup, so the ids hold before Init too.
const bool s_idsResolved = (ResolveIds(), true);
}  // namespace

void ShaderCtrler::Init() {
    ResolveIds();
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
    // A missing camera or scene object skips just the switch; the limit is already set and the
    // text is still stored.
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
        // Empty parts are kept: "a::b" gives "a", "" and "b", and "a:" gives "a" and "". The last
        // part has no colon after it, so it is taken to the end before the loop stops.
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
