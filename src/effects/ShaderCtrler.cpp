#include "effects/ShaderCtrler.h"

#include "engine/render/Camera.h"
#include "foundation/config/GData.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

int ShaderCtrler::s_globalMaximumLOD = ShaderCtrler::MAX_SHADER_LOD;

void ShaderCtrler::Init() {
    SetLowLod();
}

void ShaderCtrler::SetLowLod() {
    s_globalMaximumLOD = MIN_SHADER_LOD;
    if (auto* cam = GlobalObjs::s_shadowCam.Get())
        if (auto* go = cam->sceneObject()) go->SetActive(false);
    GData::Set(GDataType::ShaderLod, "0");
}

}  // namespace client
