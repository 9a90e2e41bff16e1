/*
 * Exposes LoginMgr to the scripts. Calls with plain arguments go through the binder, while the
 * account list uses a raw Lua function that builds its table by hand on the Lua stack.
 */
#include <lua.hpp>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "net/socket/LoginMgr.h"

namespace client {

namespace {

// The remembered accounts as a table of account name to password.
int GetAccountDic(lua_State* L) {
    auto accounts = engine::script_detail::Self<LoginMgr>(L)->GetAccountDic();
    // Reserves room for all the accounts in the hash part, so the table need not grow while it is
    // filled.
    lua_createtable(L, 0, static_cast<int>(accounts.size()));
    for (const auto& [account, password] : accounts) {
        // Pushed with explicit lengths, so a zero byte inside a name or password does not cut it
        // short.
        lua_pushlstring(L, account.data(), account.size());
        lua_pushlstring(L, password.data(), password.size());
        // With key and value on top, the table is at -3. The call pops both, which leaves the
        // table on top for the next round and, at the end, as the one return value.
        lua_rawset(L, -3);
    }
    return 1;
}

}  // namespace

// The instance property goes through LoginMgr::instance(), so a script's read may be what creates
// the manager and makes it start listening to ClientNet.
void RegisterLoginMgrLua(engine::LuaState& state) {
    engine::LuaClass<LoginMgr>(state, "LoginMgr")
        .StaticProperty("instance", [] { return &LoginMgr::instance(); })
        .Constant("kStateEvent", std::string(LoginMgr::kStateEvent))
        .Method("Init", &LoginMgr::Init)
        .Method("Connect", [](LoginMgr& m, std::string ip, int port) { m.Connect(ip, port); })
        .Method("Relogin", &LoginMgr::Relogin)
        .Method("RemberAccount", [](LoginMgr& m, std::string account,
                                    std::string password) { m.RemberAccount(account, password); })
        .RawMethod("GetAccountDic", &GetAccountDic)
        .Method("CheckIfAccountIsInCache",
                [](LoginMgr& m, std::string account) { return m.CheckIfAccountIsInCache(account); })
        .Method("DeleteAccount", [](LoginMgr& m, std::string account) { m.DeleteAccount(account); })
        .Method("GetAccountPassword",
                [](LoginMgr& m, std::string account) { return m.GetAccountPassword(account); });
}

}  // namespace client
