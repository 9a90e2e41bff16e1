/*
 * Projects the target's world position through the main camera to the screen and back through the
 * UI camera into the UI's world.
 */
#include "ui/UIFollower.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

void UIFollower::RegisterType() {
    engine::ComponentRegistry::Register<UIFollower>("UIFollower", [](engine::FieldList<UIFollower>&) {});
}

void UIFollower::SetTargetTrans(engine::Transform* node) {
    target_ = node;
    // Placed at once, so the object does not wait for the next late update at its old position.
    Follow();
}

void UIFollower::Follow() {
    engine::Transform* node = target_.Get();
    engine::Camera* main = GlobalObjs::s_mainCam.Get();
    engine::Camera* ui = GlobalObjs::s_nguiCam.Get();
    if (!node || !main || !ui) return;
    engine::Vector3 screen = main->WorldToScreenPoint(node->position());
    screen.z = 0;
    transform().SetPosition(ui->ScreenToWorldPoint(screen));
}

}  // namespace client
