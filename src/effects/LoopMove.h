#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace client {

enum class LoopMoveType : std::int32_t { Horizontal = 0, Vertical = 1 };

// A ping-pong move of an object, with an optional alpha pulse, on the UI
// toolkit's tweens; its fields are read when it starts.
class LoopMove : public engine::Behaviour {
public:
    // A new position tween on the object, ping-pong from its local position
    // minus `distance` along the move's axis to plus it, played forward.
    static void Execute(engine::SceneObject* object, LoopMoveType type, float duration, float delay,
                        float distance);
    // When enabled, the object's alpha tween (added when missing) ping-pongs
    // from `fromAlpha` to 1, from its beginning.
    static void StartAlphaLoop(engine::SceneObject* object, bool enabled, float fromAlpha);

    ~LoopMove() override;
    // Registers "LoopMove" for templates (once); template loaders call it
    // before reading templates that use it.
    static void RegisterType();

    float distance = 5;
    float duration = 1.8f;
    float delay = 0;
    float toAipha = 0.7f;
    LoopMoveType moveType = LoopMoveType::Horizontal;
    bool setAlphaChange = false;

protected:
    void Start() override;
};

}  // namespace client
