#include "effects/ScreenCapture.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
std::vector<engine::Ref<engine::Camera>> s_camList;
}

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

}  // namespace client
