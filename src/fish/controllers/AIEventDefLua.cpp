/*
 * Binds the AIEventDef names to Lua through getters that read the C++ constants, so scripts and
 * native code use the same text without a second copy of it to maintain.
 */
#include <string>
#include <vector>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/MonsterEventNames.h"

namespace client {

// The AI event names the scripts send to the fish's trees.
void RegisterAIEventDefLua(engine::LuaState& state) {
    // Each getter builds a std::string from its constant, so Lua receives a string value.
    engine::LuaClass<AIEventDef>(state, "AIEventDef")
        .StaticProperty("FISH_START_TALKING", [] { return std::string(AIEventDef::FISH_START_TALKING); })
        .StaticProperty("FISH_GO_AWAY_FROM_TARGET", [] { return std::string(AIEventDef::FISH_GO_AWAY_FROM_TARGET); })
        .StaticProperty("CHANGE_MONSTER_SPEED_FACTOR",
                        [] { return std::string(AIEventDef::CHANGE_MONSTER_SPEED_FACTOR); })
        .Static("GetEventDefArr", [] { return AIEventDef::GetEventDefArr(); });
}

}  // namespace client
