/*
 * Registers the Main component and launches the application facade when that component starts.
 */
#include "startup/lua/Main.h"

#include "engine/assets/ComponentRegistry.h"
#include "startup/lua/AppFacade.h"

ENGINE_REGISTER_COMPONENT(client::Main, "Main", f) {
    (void)f;
}

namespace client {

void Main::Start() {
    AppFacade::Instance().StartUp();
}

}  // namespace client
