#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace client {

// Ping-pongs the alpha of a material's "_TintColor" between two bounds while on.
class CityBuildingShadeCtrl : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::SkinnedMeshRenderer> skin_mesh_render;
    engine::Ref<engine::MeshRenderer> mesh_render;
    engine::Material* mat = nullptr;
    bool active = false;
    float minAlpha = 0.2f;
    float maxAlpha = 0.5f;
    float duration = 2;
    float curAlpha = 0;
    float rate = 0;
    bool rising = false;
    engine::Vector4 origTint;

    // A duration of 0 or less has no rate: logged, the shading stays as it was.
    void StartShades(float min, float max, float duration);
    void EndShades();

protected:
    void Start() override;
    void Update() override;
};

// Half a second after it is enabled, hides its renderer if that frame was slow.
class VeryLowSet : public engine::Behaviour {
public:
    static void RegisterType();
    bool key = false;
    float LowTime = 0;

protected:
    void OnEnable() override;
    void Update() override;
};

// The background camera's drift: x from the scene light's movebg, a sway in y and z.
class LRMoveCam : public engine::Behaviour {
public:
    static void RegisterType();
    static float MoveBgFromX(float x) { return x / -500.0f; }
    engine::Ref<engine::Transform> movecam;
    engine::Vector3 pos;
    float baseY = 0, baseZ = 0, elapsed = 0;

protected:
    void Start() override;
    void Update() override;
};

// A billboard facing a camera, pulsing in size.
class lookAtCam : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::Transform> m_camTrans;
    bool m_isscale = true;
    float elapsed = 0, pulse = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

// Moves a material's main texture offset from mov1 to mov2, once or looping.
class RavoAniUv : public engine::Behaviour {
public:
    static void RegisterType();
    float speed = 1;
    float delaytime = 0;
    float t = 0;
    float delay = -1;
    bool loop = true;
    engine::Vector2 mov1, mov2, uvOffset;
    engine::Material* mat = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace client
