#include "effects/ShaderCtrler.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts pick the quality level and read the level constants.
void RegisterShaderCtrlerLua(engine::LuaState& state) {
    engine::LuaClass<ShaderCtrler>(state, "ShaderCtrler")
        .Static("setShaderLod", &ShaderCtrler::setShaderLod)
        .Static("SetHighLod", &ShaderCtrler::SetHighLod)
        .Static("SetMidLod", &ShaderCtrler::SetMidLod)
        .Static("SetLowLod", &ShaderCtrler::SetLowLod)
        .Static("InitShaderLod", &ShaderCtrler::InitShaderLod)
        .StaticProperty("MIN_SHADER_LOD", [] { return ShaderCtrler::MIN_SHADER_LOD; })
        .StaticProperty("MID_SHADER_LOD", [] { return ShaderCtrler::MID_SHADER_LOD; })
        .StaticProperty("MAX_SHADER_LOD", [] { return ShaderCtrler::MAX_SHADER_LOD; });
}

}  // namespace client
