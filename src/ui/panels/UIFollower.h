#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace client {

// Keeps a UI element over a 3D object seen by the main camera, `offset`
// screen pixels away. A destroyed target counts as none.
class UIFollower : public engine::Behaviour {
public:
    engine::Vector3 offset;
    engine::Ref<engine::Transform> m_targetTrans;

    // Sets the target and moves the follower over it at once.
    void SetTargetTrans(engine::Transform* target);

    static void RegisterType();

protected:
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace client
