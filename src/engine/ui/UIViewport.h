#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;

// The toolkit's viewport: the camera on its object would show the screen
// rectangle between two UI corners as the source camera sees them. A
// recording stand-in: it keeps what it is given and computes nothing.
// Template type name "UIViewport".
class UIViewport : public Behaviour {
public:
    Ref<Camera> sourceCamera;
    Ref<Transform> topLeft;
    Ref<Transform> bottomRight;
    float fullSize = 1.0f;
};

// The toolkit's draggable camera: drags would move its camera within the
// bounds of `rootForBounds`. A recording stand-in. Template type name
// "UIDraggableCamera".
class UIDraggableCamera : public Behaviour {
public:
    Ref<Transform> rootForBounds;
    float scale = 1.0f;
    float scrollWheelFactor = 0.0f;
    bool smoothDragStart = true;
};

}  // namespace engine
