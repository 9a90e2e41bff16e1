#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Shader.h"

namespace client {

// Full-screen grey effect on a camera, switched by a remembered flag.
class GrayCamera : public engine::Behaviour, public engine::CameraHooks {
public:
    static void RegisterType();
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

    // The grey material, made on first use (never saved with a scene).
    engine::Material* material();

    // Grey through the material while the switch is on, else unchanged.
    bool hasImageEffect() const override { return true; }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::Material> grayMaterial_;
};

}  // namespace client
