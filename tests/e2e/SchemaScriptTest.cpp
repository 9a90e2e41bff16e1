// The game schemas the packer builds into the scripts bundle: the Lua
// module returns the self-describing bytes exactly, and sproto.core reads
// them as the game protocol.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "net/sproto/GameSchemas.h"
#include "net/sproto/SprotoCoreLua.h"
#include "pack/SchemaBin.h"

namespace {

// Builds the packer's output in memory and runs it in a real Lua interpreter, so the tests judge
// what a script would receive. Each test owns one state with the standard libraries and
// sproto.core open. Bytes go in as a chunk or as a global set beforehand, and Run hands back the
// chunk's one result as text. A load or runtime error comes back as text too, so it shows up in
// the failed comparison.
struct Lua {
    Lua() : L(luaL_newstate()) {
        luaL_openlibs(L);
        client::OpenSprotoCore(L);
    }
    ~Lua() { lua_close(L); }
    // Runs a chunk; returns its first result as a string, or the error.
    std::string Run(const std::string& chunk) {
        // Loading is tried first and the call is skipped if it fails; either way the message is on
        // top of the stack.
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "chunk") || lua_pcall(L, 0, 1, 0))
            return "error: " + std::string(lua_tostring(L, -1));
        size_t n = 0;
        const char* s = lua_tolstring(L, -1, &n);
        // The length keeps zero bytes in the result, and the copy is made before the pop because
        // Lua may then free the string. A result that is neither string nor number gives "nil".
        std::string out = s ? std::string(s, n) : "nil";
        lua_pop(L, 1);
        return out;
    }
    void SetGlobal(const char* name, const std::string& bytes) {
        lua_pushlstring(L, bytes.data(), bytes.size());
        lua_setglobal(L, name);
    }
    lua_State* L;
};

TEST(SchemaScript, TheModuleReturnsEveryByteUnchanged) {
    std::string all;
    // Covers each byte value once, 0 and the line ends included.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // Escapes followed by digits, quotes, backslashes and line ends.
    const std::string cases[] = {all,
                                 std::string("\0"
                                             "1\n2\r\n3\"\\4",
                                             10),
                                 "\x7f"
                                 "9",
                                 "", "plain text"};
    Lua lua;
    for (const auto& bytes : cases) EXPECT_EQ(lua.Run(client::pack::LuaStringModule(bytes, "test")), bytes);
}

TEST(SchemaScript, SprotoCoreSpeaksTheLoginWithTheBuiltSchema) {
    Lua lua;
    // Both globals must be set before Run, because the chunk reads c2s and s2c by name.
    lua.SetGlobal("c2s", client::pack::SchemaBin(client::GameSchemas::ClientToServer()));
    lua.SetGlobal("s2c", client::pack::SchemaBin(client::GameSchemas::ServerToClient()));
    // The tag 149 is looked up by name and back again, then header, request and response each make
    // a round trip. The inner parentheses around the heartbeat lookup keep only its first result,
    // the tag 1.
    EXPECT_EQ(lua.Run(R"(
        local core = require "sproto.core"
        local sp = core.newproto(c2s)
        local tag, request, response = core.protocol(sp, "login_openid2")
        assert(core.protocol(sp, 149) == "login_openid2")
        local header = core.querytype(sp, "package")
        local h = core.decode(header, core.encode(header, { type = tag, session = 5 }))
        local req = core.decode(request, core.encode(request, { openid = "guest", phonePlatform = 2 }))
        local resp = core.decode(response, core.encode(response,
            { errorCode = 0, accountInfo = { uid = "10001", nickname = "player" } }))
        local s = core.newproto(s2c)
        return table.concat({ tag, h.type, h.session, req.openid, req.phonePlatform, resp.errorCode,
                              resp.accountInfo.uid, resp.accountInfo.nickname,
                              (core.protocol(s, "heartbeat")) }, ",")
    )"),
              "149,149,5,guest,2,0,10001,player,1");
}

}  // namespace
