#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace client {

// Renders the game cameras, in a fixed order, into one off-screen picture
// and hands back its centred 16:9 part.
class ScreenCapture {
public:
    // Fills the camera list from the scene by name, in camNames order; logs
    // each one missing. A second call fills it anew.
    static void Init();
    static const std::vector<std::string>& camNames();
    static const std::vector<engine::Ref<engine::Camera>>& cameras();

    // Screen aspect over 16:9 (at least 1), and 16:9 over the aspect.
    static double WidthCropFactor();
    static double HeightCropFactor();
    // The size and the bottom-left corner of the 16:9 part of a w x h screen.
    struct Crop {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Crop CropOf(int w, int h);

    // A new RGB picture of the listed cameras' render, cropped to 16:9;
    // the horse-lamp camera is left out unless showHorseLamp. Every camera
    // keeps the target it had. Null on a screen without pixels (logged).
    static std::shared_ptr<engine::Texture2D> StartScreenCapture();

    static bool showHorseLamp;
};

}  // namespace client
