#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/log/GameLogger.h"

namespace client {

void RegisterGameLoggerLua(engine::LuaState& state) {
    using V = const engine::Value&;
    engine::LuaClass<GameLogger>(state, "GameLogger")
        .Static("Log", [](V m) { GameLogger::Log(m); })
        .Static("LogWarning", [](V m) { GameLogger::LogWarning(m); })
        .Static("LogError", [](V m) { GameLogger::LogError(m); })
        .Static("LogRed", [](V m) { GameLogger::LogRed(m); })
        .Static("LogGreen", [](V m) { GameLogger::LogGreen(m); })
        .Static("LogBlue", [](V m) { GameLogger::LogBlue(m); })
        .Static("LogYellow", [](V m) { GameLogger::LogYellow(m); })
        .Static("LogNattierBlue", [](V m) { GameLogger::LogNattierBlue(m); })
        .Static("Assert", [](bool c, V m) { return GameLogger::Assert(c, m); });
}

}  // namespace client
