#include "effects/ShaderCtrler.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

int ShaderCtrler::s_globalMaximumLOD = ShaderCtrler::MAX_SHADER_LOD;

int ShaderCtrler::s_aniChangeId = -1;
int ShaderCtrler::s_envColorId = -1;
int ShaderCtrler::s_selfColorId = -1;
int ShaderCtrler::s_weight_wave3 = -1;
int ShaderCtrler::s_op = -1;
int ShaderCtrler::s_change_alpha = -1;
int ShaderCtrler::s_tintColor = -1;

namespace {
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
    SetLowLod();
}

void ShaderCtrler::SetLowLod() {
    s_globalMaximumLOD = MIN_SHADER_LOD;
    if (auto* cam = GlobalObjs::s_shadowCam.Get())
        if (auto* go = cam->sceneObject()) go->SetActive(false);
    GData::Set(GDataType::ShaderLod, "0");
}

}  // namespace client
