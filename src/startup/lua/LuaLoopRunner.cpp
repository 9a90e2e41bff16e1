/*
 * Passes frame ticks on to the Lua state given to OnInit. The runner does not own that state, so
 * Destroy must be called before the state is freed.
 */
#include "startup/lua/LuaLoopRunner.h"

#include "engine/core/Time.h"
#include "engine/script/LuaState.h"

namespace client {

LuaLoopRunner& LuaLoopRunner::GetInstance() {
    static LuaLoopRunner s;
    return s;
}

void LuaLoopRunner::Tick() {
    if (!state_) return;
    state_->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    // Runs after Update, so references dropped there can go in the same tick.
    state_->ReleaseUnreferenced();
}

void LuaLoopRunner::LateTick() {
    if (!state_) return;
    state_->LateUpdate();
}

void LuaLoopRunner::FixedTick() {
    if (!state_) return;
    state_->FixedUpdate(engine::Time::fixedDeltaTime());
}

}  // namespace client
