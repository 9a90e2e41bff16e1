/*
 * Gives Lua the shared colour-type counter through `instance`. A script enables it with Init,
 * calls Reset to set the start of the measured time, and later calls Log; Count is not bound, so
 * scripts get the figures through the log text.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterColorTypeStatistics.h"

namespace client {

// The scripts switch the colour-type counts on, reset and log them.
void RegisterMonsterColorTypeStatisticsLua(engine::LuaState& state) {
    engine::LuaClass<MonsterColorTypeStatistics>(state, "MonsterColorTypeStatistics")
        .StaticProperty("instance", [] { return &MonsterColorTypeStatistics::instance(); })
        .Method("Init", [](MonsterColorTypeStatistics& s, bool enabled) { s.Init(enabled); })
        .Method("Statistics", [](MonsterColorTypeStatistics& s, std::int32_t type) { s.Statistics(type); })
        .Method("Reset", [](MonsterColorTypeStatistics& s) { s.Reset(); })
        .Method("Log", [](const MonsterColorTypeStatistics& s) { s.Log(); });
}

}  // namespace client
