#include "engine/core/TracedError.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/events/DelayCallMgr.h"

namespace client {

namespace {

// A script error is raised as usual (the list logs it); a delegate whose Lua
// state has closed meanwhile is skipped without a word.
std::function<void()> Guarded(std::function<void()> f) {
    return [f = std::move(f)] {
        try {
            f();
        } catch (const engine::TracedError&) {
            throw;
        } catch (const std::runtime_error&) {
        }
    };
}

}  // namespace

void RegisterDelayCallMgrLua(engine::LuaState& state) {
    using Fn = std::function<void()>;
    engine::LuaClass<DelayCallMgr>(state, "DelayCallMgr")
        // A Lua function is called without arguments when due; once the state
        // that owns it is gone the call is skipped.
        .Static("Call", [](std::optional<std::string> tag, Fn f, float delay,
                           bool scaled) { DelayCallMgr::Call(tag, Guarded(std::move(f)), delay, scaled); })
        .Static("Call", [](Fn f, float delay,
                           bool scaled) { DelayCallMgr::Call(Guarded(std::move(f)), delay, scaled); })
        .Static("Call", [](Fn f, float delay) { DelayCallMgr::Call(Guarded(std::move(f)), delay); })
        .Static("Cancel", [](std::optional<std::string> tag) { DelayCallMgr::Cancel(tag); })
        .Static("Clear", [] { DelayCallMgr::Clear(); });
}

}  // namespace client
