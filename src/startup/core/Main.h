#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// A scene component that brings the Lua side up on its first frame
// (AppFacade::StartUp, with nothing to run afterwards).
class Main : public engine::Behaviour {
public:
    // Registers "Main" for templates.
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace client
