#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace client {

// Small shared pieces of interface.
class CommonUi {
public:
    // The waiting panel and the full-screen input blocker, when shown.
    static engine::Ref<engine::SceneObject> s_waitLoadingPanel;
    static engine::Ref<engine::SceneObject> s_fullScreenCollider;

    // A floating tip with the text for 3 s (nothing for an empty text);
    // returns the tip's object.
    static engine::SceneObject* CreateFlyTips(const std::string& text);

    // A new enabled UI panel object named `name` under the parent (local
    // position 0, scale 1, the parent's layer): one above the depth of the
    // parent's panel when aboveParent is set, else at the depth counter's
    // current value. Nothing without a parent.
    static engine::SceneObject* CreatePanel(engine::SceneObject* parent, const std::string& name,
                                            bool aboveParent);

    // A new empty UI widget object named `name` under the parent, at the
    // local position, with scale 1 and the parent's layer. Nothing without
    // a parent.
    static engine::SceneObject* CreateWidget(engine::SceneObject* parent, const std::string& name,
                                             const engine::Vector3& position);

    static void DestroyFullScreenCollider();
    static void DestroyWaitLoadingPanel();
};

}  // namespace client
