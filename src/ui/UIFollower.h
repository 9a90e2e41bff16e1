#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace client {

// Keeps a UI object over a scene node's place on screen: each late update
// the node's screen point on the main camera, at depth 0, becomes the UI
// object's world position on the UI camera. Without a target or either
// camera it stays where it is.
class UIFollower : public engine::Behaviour {
public:
    static void RegisterType();

    void SetTargetTrans(engine::Transform* node);
    engine::Transform* target() const { return target_.Get(); }
    // Moves the object over its target now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    engine::Ref<engine::Transform> target_;
};

}  // namespace client
