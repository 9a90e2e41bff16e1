#include "engine/render/Camera.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void Camera::RegisterType() {
    ComponentRegistry::Register<Camera>("Camera", [](FieldList<Camera>& f) {
        f.Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("depth", &Camera::depth)
            .Field("rect", &Camera::rect)
            .Field("cullingMask", &Camera::cullingMask);
    });
}

}  // namespace engine
