#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Shader.h"

namespace client {

// Full-screen grey effect on a camera, switched by a remembered flag.
class GrayCamera : public engine::Behaviour {
public:
    static constexpr const char* kShaderName = "Custom/GrayCameraEffect";
    static constexpr const char* kPrefKey = "GRAY_CAMERA";

    // Finds the grey shader; logs "null == s_grayShader" without it, else
    // takes the grey flag from the stored preference.
    static void Init();
    // Copies the global configuration row "gray_cam" into the stored
    // preference and sets the flag from it.
    static void ApplyConfigSwitch();
    // The flag from the stored preference ("1" on, default "0").
    static void LoadStoredSwitch();

    static bool s_gray;
    static std::shared_ptr<engine::Shader> s_grayShader;
};

}  // namespace client
