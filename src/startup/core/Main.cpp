#include "startup/core/Main.h"

#include "engine/assets/ComponentRegistry.h"
#include "startup/core/AppFacade.h"

namespace client {

void Main::Start() {
    AppFacade::Instance().StartUp();
}

void Main::RegisterType() {
    engine::ComponentRegistry::Register<Main>("Main");
}

}  // namespace client
