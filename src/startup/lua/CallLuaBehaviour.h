#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace client {

// Calls the Lua function `luaFunName` when it starts: with its own scene
// object alone when `pamamList` is absent or empty, else with the object and
// the list (a Lua array of texts). The result is ignored. Registered for
// templates as "CallLuaBehaviour".
class CallLuaBehaviour : public engine::Behaviour {
public:
    // Registers "CallLuaBehaviour" for templates.
    static void RegisterType();

    std::string luaFunName;
    std::vector<std::string> pamamList;  // absent in a template: empty

protected:
    void Start() override;
};

}  // namespace client
