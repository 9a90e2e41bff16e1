#pragma once

namespace engine {
class LuaState;
}

namespace client {

// Drives the scripts' per-frame entries once the scripts have started;
// before OnInit and after Destroy every tick does nothing. A script error in
// a tick throws engine::TracedError to the ticking caller.
class LuaLoopRunner {
public:
    static LuaLoopRunner& GetInstance();

    void OnInit(engine::LuaState* state) { state_ = state; }
    bool started() const { return state_ != nullptr; }
    // Update(deltaTime, unscaledDeltaTime), then the release of what the
    // scripts no longer reference.
    void Tick();
    void LateTick();
    // FixedUpdate(fixedDeltaTime).
    void FixedTick();
    void Destroy() { state_ = nullptr; }

private:
    LuaLoopRunner() = default;
    engine::LuaState* state_ = nullptr;
};

}  // namespace client
