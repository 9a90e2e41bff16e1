/*
 * Gives Lua scripts static access to the string lookups on the shared I18NS instance; separators
 * arrive as plain strings, and formatting is not bound.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/l10n/I18NS.h"

namespace client {

void RegisterI18NSLua(engine::LuaState& state) {
    engine::LuaClass<I18NS>(state, "I18NS")
        .Static("GetStr", [](std::uint32_t id) { return I18NS::GetStr(id); })
        .Static("GetSeparatedStr", [](std::uint32_t id, std::int32_t n, std::string list, std::string pair) {
            return I18NS::instance().GetSeparatedStr(id, n, list, pair);
        });
}

}  // namespace client
