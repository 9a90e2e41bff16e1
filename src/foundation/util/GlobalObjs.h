#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
class UIRoot;
}  // namespace engine

namespace client {

// The well-known objects and cameras of the start scene, looked up once by
// name. A name that is not found leaves its field empty; users test for that.
class GlobalObjs {
public:
    static engine::Ref<engine::SceneObject> s_gamePanel;
    static engine::Ref<engine::UIRoot> s_uiRoot;
    static engine::Ref<engine::Camera> s_mainCam;
    static engine::Ref<engine::Camera> s_nguiCam;
    static engine::Ref<engine::Camera> s_AuxCam0;
    static engine::Ref<engine::Camera> s_AuxCam1;
    static engine::Ref<engine::Camera> s_AuxCam2;
    static engine::Ref<engine::Camera> s_AuxCam3;
    static engine::Ref<engine::Camera> s_AuxCam4;
    static engine::Ref<engine::SceneObject> s_3DCameRoot;
    static engine::Ref<engine::SceneObject> s_SceneCamRoot;
    static engine::Ref<engine::Camera> s_HorseLampCamera;
    static engine::Ref<engine::SceneObject> s_HorseLampGamePanel;
    static engine::Ref<engine::Camera> s_interludeCam;
    static engine::Ref<engine::Camera> s_shadowCam;

    // Fills every field, in the order above. The interlude camera's object
    // is deactivated as soon as it is found.
    static void Init();

    // The component T on the active object of that name; null when there
    // is no such object or it has no T.
    template <class T>
    static T* FindComponent(std::string_view name) {
        engine::SceneObject* go = engine::Scene::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace client
