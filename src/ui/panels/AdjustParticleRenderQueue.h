#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"

namespace client {

// Puts the particle renderers under an object just in front of or just
// behind a UI panel, a few frames after each enable (once the panel has
// laid out its draw calls).
class AdjustParticleRenderQueue : public engine::Behaviour {
public:
    enum class AdjustType : std::int32_t { FrontPanel = 0, BackPanel = 1 };

    engine::Ref<engine::UIPanel> basisPanel;
    engine::Ref<engine::SceneObject> targetParticle;
    AdjustType adjustType = AdjustType::FrontPanel;
    // 0: the panel's draw-call count.
    std::int32_t offset = 0;

    // The adjustment itself, at once.
    void Adjust();

    static void RegisterType();

protected:
    void OnEnable() override;
};

// A platform query that answers false here.
class PlatformFlagQuery {
public:
    static bool Query() { return false; }
};

}  // namespace client
