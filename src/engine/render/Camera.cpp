/*
 * Turns a camera's transform and lens settings into matrices, and converts points between world,
 * viewport and screen. Viewport space is the middle step: HalfExtents links it to the world and
 * pixelRect to the screen, and the world-to-screen calls chain the two. The point conversions read
 * the transform and lens directly, so matrices set by hand do not affect them. Enabled cameras
 * share one list, which OnEnable and OnDisable maintain.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"

namespace engine {

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives x 960, width 960 and height 1080.
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const {
    // Rounded, because a float product just below a whole pixel would lose that pixel if
    // truncated.
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

namespace {
// Half the view's height and width at one world unit of depth
// (perspective) or in total (orthographic).
void HalfExtents(const Camera& c, float& halfW, float& halfH) {
    // The angle is halved because the field of view spans the whole height: 60 degrees gives
    // tan(30) = 0.577, so the view reaches 5.77 units up at depth 10.
    halfH = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * Mathf::Deg2Rad * 0.5f);
    halfW = halfH * c.aspect();
}
}  // namespace

Matrix4x4 Camera::projectionMatrix() const {
    // A projection set by hand wins over the lens fields, and later changes to them show only
    // after a reset.
    if (projectionSet_) return projection_;
    if (orthographic) {
        float halfH = orthographicSize, halfW = orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Camera space: x right, y up, z forward (the depth).
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float halfW, halfH;
    HalfExtents(*this, halfW, halfH);
    float sx = halfW, sy = halfH;
    if (!orthographic) {
        // A point in the camera's plane has no image; it goes to infinity
        // as on a real projection, and callers check the depth.
        sx *= local.z;
        // Behind the camera the depth is negative, which flips both signs and mirrors the point
        // about the view's centre.
        sy *= local.z;
    }
    // Maps -1..1 across the view to 0..1. With a 60 degree view, local y 5.77 at depth 10 equals
    // sy and gives 1, the top edge.
    return Vector3(0.5f + 0.5f * local.x / sx, 0.5f + 0.5f * local.y / sy, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfW, halfH;
    HalfExtents(*this, halfW, halfH);
    float nx = viewport.x * 2.0f - 1.0f;
    float ny = viewport.y * 2.0f - 1.0f;
    float z = viewport.z;
    // In perspective the offset grows with depth, so z = 0 turns every viewport point into the
    // camera's own position. Callers have to pass a real depth.
    Vector3 local =
        orthographic ? Vector3(nx * halfW, ny * halfH, z) : Vector3(nx * halfW * z, ny * halfH * z, z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    float x = r.width != 0 ? (screen.x - r.x) / r.width : 0.0f;
    float y = r.height != 0 ? (screen.y - r.y) / r.height : 0.0f;
    return Vector3(x, y, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a camera while walking it invalidates
// the iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& cams = Enabled();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCameraSet_) return worldToCamera_;
    // Camera space looks along its negative z, as the projections expect.
    const Transform& t = transform();
    // Applied right to left: move the camera to the origin, undo its rotation, then flip z. A
    // point 10 units ahead ends at z = -10. The transform's scale takes no part.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) *
           Matrix4x4::Translate(-t.position());
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    worldToCamera_ = m;
    worldToCameraSet_ = true;
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    projectionSet_ = true;
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
    replacementShader_ = std::move(shader);
    // Tests the member because the parameter has been moved from. Without a shader the tag is
    // dropped too, whatever was passed.
    replacementTag_ = replacementShader_ ? std::move(tag) : std::string();
}

void Camera::Render() {
    RenderPass::RenderCamera(*this, true);
}

void Camera::ScreenPointToRay(const Vector3& screen, Vector3& origin, Vector3& direction) const {
    Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    Vector3 farPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, farClipPlane));
    // Orthographic rays are parallel, so each starts at its own point on the near plane.
    // Perspective rays all start at the camera's position, not at the near plane.
    origin = orthographic ? nearPoint : transform().position();
    direction = (farPoint - origin).normalized();
}

void Camera::RegisterType() {
    ComponentRegistry::RegisterEnum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                                       {"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
    // The target texture, replacement shader and explicit matrices have no field here, so they can
    // be set only from code.
    ComponentRegistry::Register<Camera>("Camera", [](FieldList<Camera>& f) {
        f.Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("depth", &Camera::depth)
            .Field("rect", &Camera::rect)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("clearFlags", &Camera::clearFlags);
    });
    // The other render components ride on the camera's registration, which
    // the registry runs on its first use.
    RegisterRenderComponents();
}

}  // namespace engine
