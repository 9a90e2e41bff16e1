/*
 * Starts the application facade in the component's first frame and registers the component type by
 * name.
 */
#include "startup/core/Main.h"

#include "engine/assets/ComponentFields.h"
#include "startup/core/AppFacade.h"

namespace client {

void Main::Start() {
    AppFacade::Instance().StartUp();
}

void Main::RegisterType() {
    engine::ComponentRegistry::Register<Main>("Main");
}

}  // namespace client
