#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace client {

enum class LoopMoveType : std::int32_t { Horizontal = 0, Vertical = 1 };

// A ping-pong move of an object.
class LoopMove : public engine::Behaviour {
public:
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
};

}  // namespace client
