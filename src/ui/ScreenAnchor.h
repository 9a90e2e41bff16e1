#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// Six screen-edge anchor points of the game panel (child "ScreenAnchor").
class ScreenAnchor : public engine::Behaviour {
public:
    // Registers "ScreenAnchor" for templates.
    static void RegisterType();

    engine::Ref<engine::SceneObject> m_bottomLeftObj;
    engine::Ref<engine::SceneObject> m_bottomCenterObj;
    engine::Ref<engine::SceneObject> m_bottomRightObj;
    engine::Ref<engine::SceneObject> m_topLeftObj;
    engine::Ref<engine::SceneObject> m_topCenterObj;
    engine::Ref<engine::SceneObject> m_topRightObj;

    // Records the anchors' local positions; nothing for a missing object.
    static void InitAnchorPos(engine::SceneObject* panel);

    static engine::Vector3 bottomLeft() { return s_pos[0]; }
    static engine::Vector3 bottomCenter() { return s_pos[1]; }
    static engine::Vector3 bottomRight() { return s_pos[2]; }
    static engine::Vector3 topLeft() { return s_pos[3]; }
    static engine::Vector3 topCenter() { return s_pos[4]; }
    static engine::Vector3 topRight() { return s_pos[5]; }

private:
    static engine::Vector3 s_pos[6];
    static engine::Ref<ScreenAnchor> s_instance;
};

}  // namespace client
