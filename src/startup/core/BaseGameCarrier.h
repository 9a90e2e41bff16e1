#pragma once

namespace client {

// The hooks through which the start-up sequence reaches the game. The base
// versions do nothing, except OnStart, which logs "BaseGameCarrier OnStart".
class BaseGameCarrier {
public:
    virtual ~BaseGameCarrier() = default;

    virtual void OnAwake() {}
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
};

}  // namespace client
