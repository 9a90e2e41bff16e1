#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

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

    // The viewport in screen pixels (rect scaled by the screen size).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect (1 for an empty one).
    float aspect() const;

    // The projection to clip space in the usual form (eye space looking
    // along its negative z): for a perspective camera P(1,1) is
    // 1 / tan(half the vertical field of view) and P(0,0) that over the aspect.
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
};

}  // namespace engine
