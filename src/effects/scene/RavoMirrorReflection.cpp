/*
 * Draws the scene mirrored in a water plane and hands the picture to the water's shader. Each
 * LateUpdate makes the mirror camera and the shared texture if they are missing, copies the
 * viewing camera's settings, then sets the mirrored view and a projection clipped at the surface,
 * and last publishes the texture and the lookup matrix as shader globals. A helper component on
 * the mirror camera switches the culling direction around its render. Enabled surfaces are
 * counted, and the last one to be disabled destroys the texture.
 */
#include "effects/scene/RavoMirrorReflection.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

std::shared_ptr<engine::RenderTexture> RavoMirrorReflection::m_ReflectionTexture;

namespace {
engine::Ref<RavoMirrorReflection> s_instance;
// The surfaces that reflect now: the shared texture goes with the last.
int s_users = 0;
}  // namespace

RavoMirrorReflection* RavoMirrorReflection::instance() {
    // The search through the scene runs only while the cached reference is empty; the first
    // component found under the roots is kept.
    if (!s_instance) {
        for (engine::SceneObject* root : engine::Scene::Active().roots())
            if (auto* found = root->GetComponentInChildren<RavoMirrorReflection>()) {
                s_instance = found;
                break;
            }
    }
    return s_instance.Get();
}

void RavoMirrorReflection::Awake() {
    // A material set in the scene wins. Otherwise the renderer's first shared material is taken,
    // so the alpha written later shows on whatever else uses that material.
    if (!oceanMaterial)
        if (auto* r = GetComponent<engine::Renderer>(); r && !r->sharedMaterials().empty())
            oceanMaterial = r->sharedMaterials()[0];
}

void RavoMirrorReflection::OnEnable() {
    ++s_users;
}

void RavoMirrorReflection::OnDisable() {
    // The texture is static and other surfaces may still sample it, so it goes only when the count
    // reaches zero. LateUpdate makes a new one if a surface is enabled again.
    if (--s_users <= 0 && m_ReflectionTexture) {
        s_users = 0;
        m_ReflectionTexture->Destroy();
        m_ReflectionTexture = nullptr;
    }
    // The mirror camera belongs to this surface alone and goes with each disable, whatever the
    // count says.
    if (engine::Camera* rc = reflectionCamera.Get()) engine::DestroyImmediate(rc->sceneObject());
    reflectionCamera = nullptr;
}

void RavoMirrorReflection::LateUpdate() {
    // The material is updated before the enable check, so alpha and the shader's detail limit
    // still apply with the reflection switched off.
    if (oceanMaterial) {
        if (oceanMaterial->shader())
            oceanMaterial->shader()->SetMaximumLOD(engine::Application::graphicsMemorySize() < 200 ? 150
                                                                                                   : 300);
        oceanMaterial->SetFloat("_Alpha", alpha);
    }
    if (!enableMirrorReflection) return;
    // An unset camera is looked up again each frame, so a main camera that appears late is still
    // picked up.
    if (!cam) cam = GlobalObjs::s_mainCam;
    engine::Camera* c = cam.Get();
    if (!oceanMaterial || !c) return;
    engine::Camera* rc = CreateMirrorObjects(*c);
    const Vector3 pos = transform().position();
    const Vector3 normal = transform().up();
    CopyCameraSettings(c, rc);
    // The plane is stored as normal and d, with normal · x + d = 0 on it. Water at y = 2 facing
    // up, with an offset of 0.1, gives d = -2.1, so the mirror lies at y = 2.1, slightly above the
    // surface.
    const float d = -Vector3::Dot(normal, pos) - clipPlaneOffset;
    const Matrix4x4 R = CalculateReflectionMatrix(Vector4(normal.x, normal.y, normal.z, d));
    const Vector3 oldpos = c->transform().position();
    const Vector3 newpos = R.MultiplyPoint(oldpos);
    // World points are reflected first and then seen through the ordinary camera. This must be set
    // before CameraSpacePlane, which reads the view matrix back from rc.
    rc->SetWorldToCameraMatrix(c->worldToCameraMatrix() * R);
    const Vector4 clip = CameraSpacePlane(*rc, pos, normal, 1.0f);
    // P is a copy, so the viewing camera keeps its own projection.
    Matrix4x4 P = c->projectionMatrix();
    CalculateObliqueMatrix(P, clip);
    rc->SetProjectionMatrix(P);
    rc->cullingMask = m_ReflectLayers;
    rc->transform().SetPosition(newpos);
    const Vector3 euler = c->transform().eulerAngles();
    rc->transform().SetRotation(engine::Quaternion::Euler(0, euler.y, euler.z));
    rc->transform().SetPosition(oldpos);
    engine::Shader::SetGlobalTexture("_ReflectionTex", m_ReflectionTexture);
    const Vector3 s = transform().lossyScale();
    // The test comes after the mirror camera is set up, so a flat surface still gets a fresh
    // picture and only the lookup matrix is held back.
    if (s.x == 0 || s.y == 0 || s.z == 0) {
        // A flat scale has no inverse: the last matrix stays.
        if (!reportedZeroScale_)
            GameLogger::LogError("RavoMirrorReflection: the water " + sceneObject()->name() +
                                 " has a zero scale; _ProjMatrix keeps its last value");
        reportedZeroScale_ = true;
        return;
    }
    reportedZeroScale_ = false;
    Matrix4x4 T =
        Matrix4x4::Translate(Vector3(0.5f, 0.5f, 0.5f)) * Matrix4x4::Scale(Vector3(0.5f, 0.5f, 0.5f));
    Matrix4x4 S = Matrix4x4::Scale(Vector3(1 / s.x, 1 / s.y, 1 / s.z));
    // Read from right to left: a position is divided by the water's scale, taken into view and
    // clip space, then halved and shifted into the 0 to 1 range. A scale of (2, 1, 4) makes S
    // scale by (0.5, 1, 0.25).
    engine::Shader::SetGlobalMatrix("_ProjMatrix", T * c->projectionMatrix() * c->worldToCameraMatrix() * S);
}

engine::Camera* RavoMirrorReflection::CreateMirrorObjects(engine::Camera& camera) {
    const std::string id = std::to_string(GetInstanceID());
    // The first surface to get here decides the size for all of them; a later change of
    // textureSize has no effect until the texture is released and made again.
    if (!m_ReflectionTexture) {
        m_ReflectionTexture = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 16);
        m_ReflectionTexture->name = "__RavoMirrorReflection" + id;
        m_ReflectionTexture->isPowerOfTwo = true;
    }
    if (!reflectionCamera) {
        auto* go =
            engine::SceneObject::Create("RavoMirror" + id + " for " + std::to_string(camera.GetInstanceID()));
        auto* rc = go->AddComponent<engine::Camera>();
        go->AddComponent<engine::Skybox>();
        rc->SetEnabled(true);
        go->AddComponent<ReflectionCameraControl>();
        reflectionCamera = rc;
    }
    engine::Camera* rc = reflectionCamera.Get();
    // Depth and field of view are refreshed on every call, not just at creation, so they follow
    // the viewing camera.
    rc->depth = camera.depth - 1;
    rc->fieldOfView = camera.fieldOfView;
    rc->transform().SetPosition(transform().position());
    rc->transform().SetRotation(transform().rotation());
    return rc;
}

void RavoMirrorReflection::CopyCameraSettings(const engine::Camera* src, engine::Camera* dest) {
    if (!dest || !src) return;
    dest->clearFlags = src->clearFlags;
    dest->backgroundColor = src->backgroundColor;
    if (src->clearFlags == engine::CameraClearFlags::Skybox) {
        auto* mysky = dest->GetComponent<engine::Skybox>();
        auto* sky = src->GetComponent<engine::Skybox>();
        // The mirror camera has its own Skybox component. It is switched off when the source has
        // no sky material, so a sky copied earlier does not linger.
        if (mysky) {
            if (!sky || !sky->material) {
                mysky->SetEnabled(false);
            } else {
                mysky->SetEnabled(true);
                mysky->material = sky->material;
            }
        }
    }
    dest->farClipPlane = src->farClipPlane;
    dest->nearClipPlane = src->nearClipPlane;
    dest->orthographic = src->orthographic;
    dest->fieldOfView = src->fieldOfView;
    dest->orthographicSize = src->orthographicSize;
}

// Householder reflection I - 2nnᵀ with a translation of -2dn; the normal in p must have length 1,
// or the result also scales. For the plane y = 2.1 (normal up, w = -2.1), m(1, 1) is -1 and m(1,
// 3) is 4.2, so a point at y = 10 lands at -5.8.
Matrix4x4 RavoMirrorReflection::CalculateReflectionMatrix(const Vector4& p) {
    Matrix4x4 m;
    m(0, 0) = 1 - 2 * p.x * p.x;
    m(0, 1) = -2 * p.x * p.y;
    m(0, 2) = -2 * p.x * p.z;
    m(0, 3) = -2 * p.w * p.x;
    m(1, 0) = -2 * p.y * p.x;
    m(1, 1) = 1 - 2 * p.y * p.y;
    m(1, 2) = -2 * p.y * p.z;
    m(1, 3) = -2 * p.w * p.y;
    m(2, 0) = -2 * p.z * p.x;
    m(2, 1) = -2 * p.z * p.y;
    m(2, 2) = 1 - 2 * p.z * p.z;
    m(2, 3) = -2 * p.w * p.z;
    m(3, 0) = m(3, 1) = m(3, 2) = 0;
    m(3, 3) = 1;
    return m;
}

Vector4 RavoMirrorReflection::CameraSpacePlane(const engine::Camera& camera, const Vector3& position,
                                               const Vector3& normal, float sideSign) const {
    // The same offset as in the reflection plane, so clipping and mirroring use one plane.
    const Vector3 offsetPos = position + normal * clipPlaneOffset;
    const Matrix4x4 m = camera.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPos);
    const Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
    // The w part is minus the distance along the normal, so the dot product with (x, y, z, 1) is
    // zero for points on the plane.
    return Vector4(cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal));
}

void RavoMirrorReflection::CalculateObliqueMatrix(Matrix4x4& projection, const Vector4& c) {
    // q is the view-space corner of the far side that lies towards the plane's normal; it fixes
    // how far the plane may be scaled.
    const Vector4 q = projection.inverse() * Vector4(Sgn(c.x), Sgn(c.y), 1.0f, 1.0f);
    const float dot = c.x * q.x + c.y * q.y + c.z * q.z + c.w * q.w;
    if (dot == 0) return;  // no plane to clip to
    const float k = 2.0f / dot;
    // The near plane is the sum of rows 2 and 3. Row 2 becomes c * k minus row 3, so that sum is
    // the water plane itself. Rows 0, 1 and 3 are untouched, so the picture keeps its place on
    // screen and only depth changes.
    projection(2, 0) = c.x * k - projection(3, 0);
    projection(2, 1) = c.y * k - projection(3, 1);
    projection(2, 2) = c.z * k - projection(3, 2);
    projection(2, 3) = c.w * k - projection(3, 3);
}

void ReflectionCameraControl::OnPreRender() {
    // The flag is global to rendering, so it has to be cleared again in OnPostRender, or later
    // cameras would cull the wrong faces.
    engine::GL::invertCulling = true;
}

void ReflectionCameraControl::OnPostRender() {
    if (auto* c = GetComponent<engine::Camera>())
        c->targetTexture = RavoMirrorReflection::m_ReflectionTexture;
    engine::GL::invertCulling = false;
}

void ReflectionCameraControl::OnDestroy() {
    // Clears the flag as well if the camera is destroyed before its post-render call.
    engine::GL::invertCulling = false;
}

void RavoMirrorReflection::RegisterType() {
    engine::ComponentRegistry::Register<RavoMirrorReflection>(
        "RavoMirrorReflection", [](engine::FieldList<RavoMirrorReflection>& f) {
            f.Field("textureSize", &RavoMirrorReflection::textureSize)
                .Field("clipPlaneOffset", &RavoMirrorReflection::clipPlaneOffset)
                .Field("oceanMaterial", &RavoMirrorReflection::oceanMaterial)
                .Field("m_ReflectLayers", &RavoMirrorReflection::m_ReflectLayers)
                .Field("cam", &RavoMirrorReflection::cam)
                .Field("enableMirrorReflection", &RavoMirrorReflection::enableMirrorReflection)
                .Field("alpha", &RavoMirrorReflection::alpha);
        });
}

}  // namespace client
