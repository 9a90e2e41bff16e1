#pragma once

#include <functional>

namespace client {

// The application facade: brings the Lua side up once per run and forwards
// the per-frame ticks into Lua. There is no Lua state in this form: StartUp
// completes at once and the ticks do nothing.
class AppFacade {
public:
    static AppFacade& Instance();

    // The first call starts the Lua side and then runs done; later calls
    // return at once and never run their done.
    void StartUp(std::function<void()> done = nullptr);
    bool started() const { return started_; }

    // No-ops until a Lua state exists.
    void LuaUpdate() {}
    void LuaLateUpdate() {}
    void LuaFixedUpdate() {}

    // Forgets the instance (tests, shutdown).
    static void Shutdown();

private:
    AppFacade() = default;
    bool started_ = false;
};

}  // namespace client
