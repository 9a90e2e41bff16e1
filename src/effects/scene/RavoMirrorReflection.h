#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTexture.h"

namespace client {

// A planar reflection on the water: a second camera mirrored in the water
// plane, with an oblique near plane on the surface, renders into one
// texture for the process; the water's shader reads it with "_ProjMatrix".
class RavoMirrorReflection : public engine::Behaviour {
public:
    static void RegisterType();
    static RavoMirrorReflection* instance();

    int textureSize = 512;
    float clipPlaneOffset = 0.1f;
    int m_ReflectLayers = -1;
    engine::Ref<engine::Camera> reflectionCamera;
    std::shared_ptr<engine::Material> oceanMaterial;
    engine::Ref<engine::Camera> cam;
    bool enableMirrorReflection = true;
    float alpha = 1;

    static std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;

    engine::Camera* CreateMirrorObjects(engine::Camera& camera);
    static void CopyCameraSettings(const engine::Camera* source, engine::Camera* destination);
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& position,
                                     const engine::Vector3& normal, float sideSign) const;
    static void CalculateObliqueMatrix(engine::Matrix4x4& projection, const engine::Vector4& clipPlane);
    static float Sgn(float a) { return a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool reportedZeroScale_ = false;
};

// On the reflection camera: the mirrored view flips the triangle winding
// while it renders.
class ReflectionCameraControl : public engine::Behaviour, public engine::CameraHooks {
public:
    void OnPreRender() override;
    void OnPostRender() override;

protected:
    void OnDestroy() override;
};

}  // namespace client
