/*
 * Pins a UI object to a 3D target: each frame the target's position goes through the game camera
 * into viewport coordinates and out through the UI camera into the UI's world. Start checks the
 * target and fills in cameras; Update then places the object or hides its children, and reports
 * the result through OnUpdate.
 */
#include "ui/panels/UIFollowTarget.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

void UIFollowTarget::Start() {
    if (!target) {
        GameLogger::LogError("Expected to have 'target' set to a valid transform");
        SetEnabled(false);
        return;
    }
    // Cameras assigned beforehand win; the global ones just fill gaps.
    if (!gameCamera) gameCamera = GlobalObjs::s_mainCam;
    if (!uiCamera) uiCamera = GlobalObjs::s_nguiCam;
    SetVisible(visibleOnStart);
}

void UIFollowTarget::SetVisible(bool visible) {
    isVisible = visible;
    // The object itself stays active, otherwise its Update would stop and could not show the
    // children again.
    for (engine::SceneObject* child : sceneObject()->children()) child->SetActive(visible);
}

void UIFollowTarget::Update() {
    engine::Transform* t = target.Get();
    engine::Camera* game = gameCamera.Get();
    engine::Camera* ui = uiCamera.Get();
    // With a reference gone, the object keeps its place and visibility and OnUpdate is not called.
    if (!t || !game || !ui) return;
    engine::Vector3 p = game->WorldToViewportPoint(t->position());
    // Behind a perspective camera a point still projects to x and y that may look on screen, so
    // depth is tested first.
    if (!game->orthographic && p.z <= 0) {
        if (isVisible) SetVisible(false);
        OnUpdate(false);
        return;
    }
    if (disableIfInvisible) {
        // The viewport runs from 0 to 1; a threshold of 0.1 accepts values between -0.1 and 1.1,
        // ends excluded.
        const bool onScreen =
            p.x > -threshold && p.x < 1 + threshold && p.y > -threshold && p.y < 1 + threshold;
        if (!onScreen) {
            if (isVisible) SetVisible(false);
            OnUpdate(false);
            return;
        }
    }
    if (!isVisible) SetVisible(true);
    transform().SetPosition(ui->ViewportToWorldPoint(p));
    // Read back after the world position is set, so that downdis counts in the parent's units and
    // z is flattened to 0.
    engine::Vector3 local = transform().localPosition();
    pos = engine::Vector3(local.x, local.y - downdis, 0);
    transform().SetLocalPosition(pos);
    OnUpdate(true);
}

void UIFollowTarget::RegisterType() {
    engine::ComponentRegistry::Register<UIFollowTarget>(
        "UIFollowTarget", [](engine::FieldList<UIFollowTarget>& f) {
            f.Field("target", &UIFollowTarget::target)
                .Field("gameCamera", &UIFollowTarget::gameCamera)
                .Field("uiCamera", &UIFollowTarget::uiCamera)
                .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible)
                .Field("visibleOnStart", &UIFollowTarget::visibleOnStart)
                .Field("threshold", &UIFollowTarget::threshold)
                .Field("downdis", &UIFollowTarget::downdis);
        });
}

}  // namespace client
