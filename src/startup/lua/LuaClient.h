#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// A scene component with no behaviour of its own; scenes and scripts may
// mark an object with it.
class LuaClient : public engine::Behaviour {
public:
    // Registers "LuaClient" for templates.
    static void RegisterType();

    LuaClient() = default;
    LuaClient(const LuaClient&) = default;
    ~LuaClient() override;
};

}  // namespace client
