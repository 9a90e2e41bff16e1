/*
 * Draws a set of named cameras into one off-screen texture and reads the centred 16:9 part back as
 * a picture. Init has to fill the camera list first, since StartScreenCapture renders only what is
 * listed. The list order is the drawing order, as the cameras share one target. During a capture
 * their own targets are swapped out and then put back.
 */
#include "effects/ScreenCapture.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

bool ScreenCapture::showHorseLamp = false;

namespace {
std::vector<engine::Ref<engine::Camera>> s_camList;
int s_cachedWidth = 0;
int s_cachedHeight = 0;
constexpr double kWide = 16.0 / 9.0;

// Without a height the result falls back to 16:9, which makes both crop factors 1.
double Aspect() {
    if (engine::Screen::width() != s_cachedWidth || engine::Screen::height() != s_cachedHeight) {
        s_cachedWidth = engine::Screen::width();
        s_cachedHeight = engine::Screen::height();
    }
    return s_cachedHeight > 0 ? static_cast<double>(s_cachedWidth) / s_cachedHeight : kWide;
}
}  // namespace

const std::vector<std::string>& ScreenCapture::camNames() {
    static const std::vector<std::string> names = {"AuxCam4", "AuxCam3", "AuxCam2",  "AuxCam1",
                                                   "AuxCam0", "MainCam", "UICamera", "HorseLampCamera"};
    return names;
}

const std::vector<engine::Ref<engine::Camera>>& ScreenCapture::cameras() {
    return s_camList;
}

void ScreenCapture::Init() {
    s_camList.clear();
    for (const auto& name : camNames()) {
        engine::SceneObject* go = engine::Scene::Find(name);
        engine::Camera* cam = go ? go->GetComponent<engine::Camera>() : nullptr;
        if (!cam) {
            GameLogger::LogError("Camera does not exist, name: " + name);
            continue;
        }
        s_camList.emplace_back(cam);
    }
}

// At 2400 x 1080 the aspect is 1.25 times 16:9, so this gives 1.25 and HeightCropFactor gives 1.
double ScreenCapture::WidthCropFactor() {
    return std::max(Aspect() / kWide, 1.0);
}

double ScreenCapture::HeightCropFactor() {
    return std::max(kWide / Aspect(), 1.0);
}

// At most one side is cut. 2400 x 1080 gives 1920 x 1080 at x = 240, y = 0; 1600 x 1200 gives 1600
// x 900 at x = 0, y = 150. A size of zero or less gives an all-zero crop.
ScreenCapture::Crop ScreenCapture::CropOf(int w, int h) {
    Crop c;
    if (w <= 0 || h <= 0) return c;
    const double a = static_cast<double>(w) / h;
    // In double and rounded: a float quotient can land just under the whole
    // number (1919.9999 for 1920) and lose a column.
    c.width = static_cast<int>(std::lround(w / std::max(a / kWide, 1.0)));
    c.height = static_cast<int>(std::lround(h / std::max(kWide / a, 1.0)));
    c.x = (w - c.width) / 2;
    c.y = (h - c.height) / 2;
    return c;
}

std::shared_ptr<engine::Texture2D> ScreenCapture::StartScreenCapture() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w <= 0 || h <= 0) {
        GameLogger::LogError("ScreenCapture StartScreenCapture: the screen is " + std::to_string(w) + " x " +
                             std::to_string(h) + " pixels, nothing to capture");
        return nullptr;
    }
    auto rt = std::make_shared<engine::RenderTexture>(w, h, 24);
    rt->name = "ScreenCapture";
    engine::Camera* horseLamp = GlobalObjs::s_HorseLampCamera.Get();
    std::vector<std::pair<engine::Camera*, std::shared_ptr<engine::RenderTexture>>> own;
    for (const auto& ref : s_camList) {
        engine::Camera* cam = ref.Get();
        // A camera destroyed since Init leaves an empty reference and is passed over.
        if (!cam) continue;
        // The shared pointer keeps the camera's former texture alive while the capture target
        // takes its place.
        own.emplace_back(cam, cam->targetTexture);
        if (cam == horseLamp && !showHorseLamp) continue;
        cam->targetTexture = rt;
        cam->Render();
    }
    // The texture is made active for ReadPixels, and the target that was active before comes back
    // right after.
    auto previous = engine::RenderTexture::active;
    engine::RenderTexture::active = rt;
    const Crop c = CropOf(w, h);
    auto picture = std::make_shared<engine::Texture2D>(c.width, c.height, engine::TextureFormat::RGB24);
    picture->ReadPixels(engine::Rect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                                     static_cast<float>(c.height)),
                         0, 0);
    engine::RenderTexture::active = previous;
    // Each camera goes back to its own target: a camera that drew into a
    // texture of its own keeps drawing there.
    for (auto& [cam, target] : own) cam->targetTexture = target;
    // Destroyed only once the pixels are read and no listed camera draws into it any more.
    rt->Destroy();
    picture->Apply();
    return picture;
}

}  // namespace client
