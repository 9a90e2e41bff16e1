#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// Six screen-edge anchor points of the game panel (its child "ScreenAnchor",
// kept at the panel's origin at unit scale, so the cached positions are the
// panel's own). The toolkit keeps the six objects at the screen's edges; the
// cache is taken again a few frames after every change of the screen size.
class ScreenAnchor : public engine::Behaviour {
public:
    enum class AnchorKind : std::int32_t {
        BottomLeft = 0,
        BottomCenter = 1,
        BottomRight = 2,
        TopLeft = 3,
        TopCenter = 4,
        TopRight = 5
    };

    // Registers "ScreenAnchor" for templates.
    static void RegisterType();

    engine::Ref<engine::SceneObject> m_bottomLeftObj;
    engine::Ref<engine::SceneObject> m_bottomCenterObj;
    engine::Ref<engine::SceneObject> m_bottomRightObj;
    engine::Ref<engine::SceneObject> m_topLeftObj;
    engine::Ref<engine::SceneObject> m_topCenterObj;
    engine::Ref<engine::SceneObject> m_topRightObj;

    // Finds the instance under the root (once) and records the anchors'
    // local positions; nothing for a missing root or instance.
    static void InitAnchorPos(engine::SceneObject* root);
    // The point at `offset` from the anchor of the kind (an unknown kind is
    // BottomLeft), in the target's local space; (0,0,0) with an error logged
    // when there is no instance, anchor or target.
    static engine::Vector3 GetAnchorPos(std::int32_t kind, engine::SceneObject* target,
                                        const engine::Vector3& offset);

    static engine::Vector3 bottomLeft() { return s_pos[0]; }
    static engine::Vector3 bottomCenter() { return s_pos[1]; }
    static engine::Vector3 bottomRight() { return s_pos[2]; }
    static engine::Vector3 topLeft() { return s_pos[3]; }
    static engine::Vector3 topCenter() { return s_pos[4]; }
    static engine::Vector3 topRight() { return s_pos[5]; }

    // Forgets the instance and the cache (tests).
    static void ResetForTests();

protected:
    void Update() override;

private:
    engine::SceneObject* AnchorObj(std::int32_t kind) const;

    float lastWidth_ = -1;
    float lastHeight_ = -1;

    static engine::Vector3 s_pos[6];
    static engine::Ref<ScreenAnchor> s_instance;
};

}  // namespace client
