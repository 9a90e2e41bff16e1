#include <lua.hpp>
#include <optional>
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "net/http/FeedBackLogic.h"

namespace client {

namespace {

// The scripts' table of fields, key by key: text keys as they are, number
// keys as Lua writes them; other keys cannot name a form field and are left
// out. Anything but a table counts as no data.
std::optional<FeedBackLogic::Fields> FieldsOf(lua_State* L, const engine::ScriptValue& table) {
    if (!table.IsTable()) return std::nullopt;
    FeedBackLogic::Fields fields;
    const int top = lua_gettop(L);
    table.Push(L);
    const int t = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        const int keyType = lua_type(L, -2);
        if (keyType == LUA_TSTRING || keyType == LUA_TNUMBER) {
            lua_pushvalue(L, -2);  // lua_tolstring on a copy keeps lua_next's key intact
            size_t n = 0;
            const char* k = lua_tolstring(L, -1, &n);
            std::string key(k, n);
            lua_pop(L, 1);
            fields.emplace_back(std::move(key), engine::script_detail::ToValue(L, -1));
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    return fields;
}

}  // namespace

void RegisterFeedBackLogicLua(engine::LuaState& state) {
    engine::LuaClass<FeedBackLogic>(state, "FeedBackLogic")
        .Static("StartSend",
                [](lua_State* L, const std::string& url, engine::ScriptValue fields) {
                    return FeedBackLogic::StartSend(url, FieldsOf(L, fields));
                })
        .Method("SendPost", [](FeedBackLogic& self, lua_State* L, const std::string& url,
                               engine::ScriptValue fields) { self.SendPost(url, FieldsOf(L, fields)); });
}

}  // namespace client
