#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

namespace client {

// Renders the game cameras into one picture.
class ScreenCapture {
public:
    // Looks up the camera objects by name; logs each one missing.
    static void Init();
    static const std::vector<std::string>& camNames();
    static const std::vector<engine::Ref<engine::Camera>>& cameras();
};

}  // namespace client
