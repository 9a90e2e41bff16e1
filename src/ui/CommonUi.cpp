/*
 * Builds small interface objects in code and destroys two shared ones. The create functions return
 * the new object, or null when the text is empty or the parent is null, so callers must test the
 * result. The destroy functions work on static refs and can be called repeatedly.
 */
#include "ui/CommonUi.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/events/DestroySelfByTime.h"
#include "ui/UIDepthMgr.h"

namespace client {

engine::Ref<engine::SceneObject> CommonUi::s_waitLoadingPanel;
engine::Ref<engine::SceneObject> CommonUi::s_fullScreenCollider;

engine::SceneObject* CommonUi::CreateFlyTips(const std::string& text) {
    if (text.empty()) return nullptr;
    auto* tip = engine::SceneObject::Create("FlyTips");
    tip->AddComponent<engine::UILabel>()->text = text;
    DestroySelfByTime::LinkDestroySelfByTime(tip, 3.0f, true, false);
    return tip;
}

engine::SceneObject* CommonUi::CreatePanel(engine::SceneObject* parent, const std::string& name,
                                           bool aboveParent) {
    if (!parent) return nullptr;
    auto* go = engine::SceneObject::Create(name, parent);
    go->SetLayer(parent->layer());
    go->transform().SetLocalPosition(engine::Vector3::zero);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto* panel = go->AddComponent<engine::UIPanel>();
    if (aboveParent) {
        // A parent under a panel of depth 7 gives 8; with no panel above it the depth is 1.
        auto* above = parent->GetComponentInParent<engine::UIPanel>();
        panel->depth = above ? above->depth + 1 : 1;
    } else {
        // This depth comes from the shared counter for the base level and ignores the depth of the
        // parent's panel.
        panel->depth = UIDepthMgr::GetNextDepth(static_cast<int>(DepthLevel::BaseUI));
    }
    return go;
}

engine::SceneObject* CommonUi::CreateWidget(engine::SceneObject* parent, const std::string& name,
                                            const engine::Vector3& position) {
    if (!parent) return nullptr;
    auto* go = engine::SceneObject::Create(name, parent);
    go->SetLayer(parent->layer());
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(engine::Vector3::one);
    go->AddComponent<engine::UIWidget>();
    return go;
}

void CommonUi::DestroyFullScreenCollider() {
    if (auto* o = s_fullScreenCollider.Get()) engine::Destroy(o);
    // Cleared at once, so that code testing the ref sees no collider whether or not the engine has
    // finished destroying it. When the object is already gone, this is all the call does.
    s_fullScreenCollider = nullptr;
}

void CommonUi::DestroyWaitLoadingPanel() {
    if (auto* o = s_waitLoadingPanel.Get()) engine::Destroy(o);
    s_waitLoadingPanel = nullptr;
}

}  // namespace client
