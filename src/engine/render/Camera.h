#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;
class Shader;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera: projection, clip planes, draw order, viewport (in normalised
// screen coordinates) and the layers it sees, with the conversions between
// world, viewport and screen points that the game's position helpers rely
// on. Nothing is drawn. Template type name "Camera"; fields as named here.
//
// Spaces: a viewport point is (x, y) in [0, 1] across the camera's rect, a
// screen point is (x, y) in pixels of the whole screen; in both the third
// component is the depth in world units in front of the camera (along its
// forward axis). A point behind the camera gets a negative depth.
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras with higher depth draw later
    Rect rect{0, 0, 1, 1};
    int cullingMask = -1;  // bit per layer; all layers by default
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    // Where the camera draws: a render texture, or the screen when null.
    std::shared_ptr<RenderTexture> targetTexture;

    // World to camera space (camera looking along its negative z) and the
    // projection to clip space: computed from the transform and the lens
    // until set, and computed again once reset.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix() { worldToCameraSet_ = false; }
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix() { projectionSet_ = false; }
    bool hasExplicitMatrices() const { return worldToCameraSet_ || projectionSet_; }

    // Objects draw with the shader named by their shader's value of the
    // tag (empty: every object); a null shader switches replacement off.
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag);
    void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
    const std::shared_ptr<Shader>& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // Renders the camera now, pixels included, into its target (the screen
    // buffer without one), with its pre-render, post-render and image-effect
    // hooks.
    void Render();

    // Ray from the camera through a screen point (pixels), its direction normalised.
    void ScreenPointToRay(const Vector3& screen, Vector3& origin, Vector3& direction) const;

    // The viewport in screen pixels (rect scaled by the screen size).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect (1 for an empty one).
    float aspect() const;

    // The projection to clip space in the usual form (eye space looking
    // along its negative z): for a perspective camera P(1,1) is
    // 1 / tan(half the vertical field of view) and P(0,0) that over the
    // aspect; computed from the lens until set (SetProjectionMatrix).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // Registers "Camera" and the other render components (renderers,
    // mesh filter, particle system) with the ComponentRegistry (done on its
    // first use).
    static void RegisterType();

    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4x4 worldToCamera_;
    Matrix4x4 projection_;
    bool worldToCameraSet_ = false;
    bool projectionSet_ = false;
    std::shared_ptr<Shader> replacementShader_;
    std::string replacementTag_;
};

}  // namespace engine
