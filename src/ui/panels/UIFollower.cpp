/*
 * Moves a UI object to where a 3D target appears on screen, going from the main camera's screen
 * coordinates to the UI camera's world.
 */
#include "ui/panels/UIFollower.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

void UIFollower::SetTargetTrans(engine::Transform* target) {
    m_targetTrans = engine::Ref<engine::Transform>(target);
    // Placed at once, without waiting for another Follow call; a null target leaves the object
    // where it is.
    Follow();
}

void UIFollower::Follow() {
    engine::Transform* target = m_targetTrans.Get();
    engine::Camera* mainCam = GlobalObjs::s_mainCam.Get();
    engine::Camera* uiCam = GlobalObjs::s_nguiCam.Get();
    if (!target || !mainCam || !uiCam || !sceneObject()) return;
    // offset is added in screen space, so it counts in pixels whatever the target's distance.
    engine::Vector3 screen = mainCam->WorldToScreenPoint(target->position()) + offset;
    // Drops the target's distance from the main camera, which would otherwise become a depth for
    // the UI camera.
    screen.z = 0;
    transform().SetPosition(uiCam->ScreenToWorldPoint(screen));
}

void UIFollower::RegisterType() {
    engine::ComponentRegistry::Register<UIFollower>("UIFollower", [](engine::FieldList<UIFollower>& f) {
        f.Field("offset", &UIFollower::offset).Field("m_targetTrans", &UIFollower::m_targetTrans);
    });
}

}  // namespace client
