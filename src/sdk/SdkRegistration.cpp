#include "sdk/SdkRegistration.h"

namespace client {

void RegisterSdkComponents() {}

void RegisterSdkScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
