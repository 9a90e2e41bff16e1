#include "ui/CommonUi.h"

#include "engine/ui/UILabel.h"
#include "foundation/events/DestroySelfByTime.h"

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

void CommonUi::DestroyFullScreenCollider() {
    if (auto* o = s_fullScreenCollider.Get()) engine::Destroy(o);
    s_fullScreenCollider = nullptr;
}

void CommonUi::DestroyWaitLoadingPanel() {
    if (auto* o = s_waitLoadingPanel.Get()) engine::Destroy(o);
    s_waitLoadingPanel = nullptr;
}

}  // namespace client
