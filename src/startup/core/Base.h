#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"
#include "foundation/events/MyEventHandler.h"

namespace client {

class AppFacade;

// Base of the scene components the scripts work with: event registration
// and dispatch through the process-wide event dispatcher, and the
// application facade.
class Base : public engine::Behaviour {
public:
    // Registers "Base" for templates.
    static void RegisterType();

    void RegisterEvent(const std::string& name, const MyEventHandler& handler);
    void UnregisterEvent(const std::string& name, const MyEventHandler& handler);
    void DispatchEvent(const std::string& name, const engine::ValueList& args = {});

    // Fetched on first use and kept.
    AppFacade& GetFacade();

private:
    AppFacade* facade_ = nullptr;
};

}  // namespace client
