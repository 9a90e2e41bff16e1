#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace client {

// A camera drawing into a texture the shaders read by name, following another camera.
class ScreenTexObj : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::Camera> c;
    std::string texname = "sc";
    engine::Ref<engine::Camera> main;
    float tc = 0;
    int texWidth = 0;
    static std::shared_ptr<engine::RenderTexture> tt;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The same at a fixed width, without following; the name reads black once it goes.
class ScreenTexObjB : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::Camera> c;
    std::string texname = "sc";
    int tsize = 1024;
    float tc = 0;
    static std::shared_ptr<engine::RenderTexture> tt;

protected:
    void Start() override;
    void OnDestroy() override;
};

// The shadow texture camera: replacement shaders into a wide texture, and
// the shadow keywords following the component's enabled state.
class CoolGaussianBlur : public engine::Behaviour {
public:
    static void RegisterType();
    std::shared_ptr<engine::Material> screenMat = std::make_shared<engine::Material>();
    int size = 1024;
    engine::Ref<engine::Camera> c;
    bool smallkey = false;
    std::shared_ptr<engine::Texture2D> shadowmask;
    float shadowdis = 0.001f;
    std::shared_ptr<engine::RenderTexture> tt;
    std::string sh_on = "RAVOSHAWDOWS_ON";
    std::string sh_off = "RAVOSHAWDOWS_OFF";

    engine::Material* ScreenMat() const { return screenMat.get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Restarts a shadow camera component at creation, so that its enabled state's keywords hold.
class SetBlurActive : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<CoolGaussianBlur> CGB;

protected:
    void Awake() override;
};

}  // namespace client
