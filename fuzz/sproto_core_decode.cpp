// The scripts' sproto module on untrusted bytes. The first byte chooses the
// input's role: a schema bin for newproto (and then a message for each of its
// types), a message of the fixed sample schema, or a packed stream. Every
// failure must be a Lua error; nothing may crash.
#include <cstdint>
#include <string>

#include "engine/core/TracedError.h"
#include "engine/script/LuaState.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SprotoCoreLua.h"

namespace {

const char kSetup[] = R"(
core = require 'sproto.core'
function TryAll(input)
    local ok, sp = pcall(core.newproto, input)
    if not ok then return end
    for _, name in ipairs({ 'T', 'type', 'field', 'group', 'a', 'b' }) do
        local found, st = pcall(core.querytype, sp, name)
        if found then
            local decoded, t = pcall(core.decode, st, input)
            if decoded then pcall(core.encode, st, t) end
            pcall(core.default, st)
        end
    end
    for tag = 0, 4 do pcall(core.protocol, sp, tag) end
end
function TryUnpack(input)
    local ok, s = pcall(core.unpack, input)
    if ok then core.unpack(core.pack(s)) end
end
)";

engine::LuaState& State() {
    static engine::LuaState* lua = [] {
        client::GameLogger::s_logToggleArr.fill(false);
        auto* l = new engine::LuaState();
        client::OpenSprotoCore(l->L());
        l->DoString(kSetup);
        return l;
    }();
    return *lua;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::LuaState& lua = State();
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        lua.Call(data[0] % 2 ? "TryUnpack" : "TryAll", {engine::Value(input)});
    } catch (const engine::TracedError&) {
        // An error raised outside the protected calls is still a clean failure.
    }
    lua.Collect();
    return 0;
}
