#pragma once

#include "engine/core/SceneObject.h"

namespace client {

// Small shared pieces of interface.
class CommonUi {
public:
    // The waiting panel and the full-screen input blocker, when shown.
    static engine::Ref<engine::SceneObject> s_waitLoadingPanel;
    static engine::Ref<engine::SceneObject> s_fullScreenCollider;

    static void DestroyFullScreenCollider();
    static void DestroyWaitLoadingPanel();
};

}  // namespace client
