/*
 * Makes the shader level switches, the three level constants and the property ids available to
 * scripts under the class name "ShaderCtrler". The functions are bound directly, so a script call
 * has the same effects as a C++ call, and InitShaderLod is the low level under another name.
 */
#include "effects/ShaderCtrler.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts pick the quality level and read the level constants.
void RegisterShaderCtrlerLua(engine::LuaState& state) {
    // Each property has a getter and no setter. The id getters read the static when they run, so
    // they give the id held at that moment and not a value fixed at registration.
    engine::LuaClass<ShaderCtrler>(state, "ShaderCtrler")
        .Static("setShaderLod", &ShaderCtrler::setShaderLod)
        .Static("SetHighLod", &ShaderCtrler::SetHighLod)
        .Static("SetMidLod", &ShaderCtrler::SetMidLod)
        .Static("SetLowLod", &ShaderCtrler::SetLowLod)
        .Static("InitShaderLod", &ShaderCtrler::InitShaderLod)
        .StaticProperty("MIN_SHADER_LOD", [] { return ShaderCtrler::MIN_SHADER_LOD; })
        .StaticProperty("MID_SHADER_LOD", [] { return ShaderCtrler::MID_SHADER_LOD; })
        .StaticProperty("MAX_SHADER_LOD", [] { return ShaderCtrler::MAX_SHADER_LOD; })
        .StaticProperty("s_aniChangeId", [] { return ShaderCtrler::s_aniChangeId; })
        .StaticProperty("s_envColorId", [] { return ShaderCtrler::s_envColorId; })
        .StaticProperty("s_selfColorId", [] { return ShaderCtrler::s_selfColorId; })
        .StaticProperty("s_weight_wave3", [] { return ShaderCtrler::s_weight_wave3; })
        .StaticProperty("s_op", [] { return ShaderCtrler::s_op; })
        .StaticProperty("s_change_alpha", [] { return ShaderCtrler::s_change_alpha; })
        .StaticProperty("s_tintColor", [] { return ShaderCtrler::s_tintColor; });
}

}  // namespace client
