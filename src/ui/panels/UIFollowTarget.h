#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace client {

// Places its object over a 3D target as the game camera sees it, through
// the UI camera, and shows its children only while the target is in view
// (within `threshold` of the viewport's edges) and in front of a
// perspective camera. Without a target it logs and disables itself.
class UIFollowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Camera> uiCamera;
    bool disableIfInvisible = true;
    bool visibleOnStart = false;
    bool isVisible = false;
    float threshold = 0;
    engine::Vector3 pos;
    float downdis = 0;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    // After every per-frame step, with whether the target was shown.
    virtual void OnUpdate(bool visible) {}

private:
    void SetVisible(bool visible);
};

}  // namespace client
