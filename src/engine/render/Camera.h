#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine {

// A camera, as data: projection, clip planes, draw order, viewport (in
// normalised screen coordinates) and the layers it sees. Nothing is drawn.
// Template type name "Camera"; fields as named here.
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

    // Registers "Camera" with the ComponentRegistry (done on its first use).
    static void RegisterType();
};

}  // namespace engine
