#pragma once

namespace engine {
class LuaState;
}

namespace client {

// The one list of what each layer registers, bottom layer first, and the
// wiring of the calls the lower layers make upwards. The program runs
// InstallClient once before it loads the start scene; test programs do the
// same before their first test.

// Every layer's template component types. Running it again changes nothing.
void RegisterAllComponents();
// Every layer's script classes, into a new script state.
void RegisterAllScripts(engine::LuaState& state);
// The components, the hooks of LayerWiring.h and the script state's setup
// (RegisterAllScripts for every state the script manager makes).
void InstallClient();

}  // namespace client
