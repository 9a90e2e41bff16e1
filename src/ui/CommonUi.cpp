#include "ui/CommonUi.h"

namespace client {

engine::Ref<engine::SceneObject> CommonUi::s_waitLoadingPanel;
engine::Ref<engine::SceneObject> CommonUi::s_fullScreenCollider;

void CommonUi::DestroyFullScreenCollider() {
    if (auto* o = s_fullScreenCollider.Get()) engine::Destroy(o);
    s_fullScreenCollider = nullptr;
}

void CommonUi::DestroyWaitLoadingPanel() {
    if (auto* o = s_waitLoadingPanel.Get()) engine::Destroy(o);
    s_waitLoadingPanel = nullptr;
}

}  // namespace client
