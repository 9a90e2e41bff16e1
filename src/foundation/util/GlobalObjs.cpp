/*
 * Holds shared references to scene objects and cameras, filled by one pass of lookups by name in
 * Init. The fields start empty and hold nothing useful until Init has run with the scene's objects
 * present. Code that reads a field has to test it, since a failed lookup is not reported here.
 */
#include "foundation/util/GlobalObjs.h"

#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

namespace client {

engine::Ref<engine::SceneObject> GlobalObjs::s_gamePanel;
engine::Ref<engine::UIRoot> GlobalObjs::s_uiRoot;
engine::Ref<engine::Camera> GlobalObjs::s_mainCam;
engine::Ref<engine::Camera> GlobalObjs::s_nguiCam;
engine::Ref<engine::Camera> GlobalObjs::s_AuxCam0;
engine::Ref<engine::Camera> GlobalObjs::s_AuxCam1;
engine::Ref<engine::Camera> GlobalObjs::s_AuxCam2;
engine::Ref<engine::Camera> GlobalObjs::s_AuxCam3;
engine::Ref<engine::Camera> GlobalObjs::s_AuxCam4;
engine::Ref<engine::SceneObject> GlobalObjs::s_3DCameRoot;
engine::Ref<engine::SceneObject> GlobalObjs::s_SceneCamRoot;
engine::Ref<engine::Camera> GlobalObjs::s_HorseLampCamera;
engine::Ref<engine::SceneObject> GlobalObjs::s_HorseLampGamePanel;
engine::Ref<engine::Camera> GlobalObjs::s_interludeCam;
engine::Ref<engine::Camera> GlobalObjs::s_shadowCam;

void GlobalObjs::Init() {
    using engine::Camera;
    using engine::Scene;
    // The strings must match the object names in the scene, which differ from some field names:
    // s_nguiCam comes from "UICamera" and s_HorseLampGamePanel from "HorseLampPanel".
    s_gamePanel = Scene::Find("GamePanel");
    s_uiRoot = FindComponent<engine::UIRoot>("UI Root");
    s_mainCam = FindComponent<Camera>("MainCam");
    s_nguiCam = FindComponent<Camera>("UICamera");
    s_AuxCam0 = FindComponent<Camera>("AuxCam0");
    s_AuxCam1 = FindComponent<Camera>("AuxCam1");
    s_AuxCam2 = FindComponent<Camera>("AuxCam2");
    s_AuxCam3 = FindComponent<Camera>("AuxCam3");
    s_AuxCam4 = FindComponent<Camera>("AuxCam4");
    s_3DCameRoot = Scene::Find("3DCamRoot");
    s_SceneCamRoot = Scene::Find("SceneCamRoot");
    s_HorseLampCamera = FindComponent<Camera>("HorseLampCamera");
    s_HorseLampGamePanel = Scene::Find("HorseLampPanel");
    s_interludeCam = FindComponent<Camera>("InterludeCam");
    // The lookup has to come first, because FindComponent sees active objects only. Running Init
    // again while this object is still inactive would leave s_interludeCam empty.
    if (Camera* cam = s_interludeCam.Get()) cam->sceneObject()->SetActive(false);
    s_shadowCam = FindComponent<Camera>("ShadowCam");
}

}  // namespace client
