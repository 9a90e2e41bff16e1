#include "effects/Fps.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts switch the two overlays and read the last frame-rate sample.
void RegisterFpsLua(engine::LuaState& state) {
    engine::LuaClass<Fps>(state, "Fps")
        .Static("Init", &Fps::Init)
        .StaticProperty("s_showFps", &Fps::s_showFps)
        .StaticProperty("s_showMem", &Fps::s_showMem)
        .StaticProperty("fps", [] { return Fps::fps(); });
}

}  // namespace client
