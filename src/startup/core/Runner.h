#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace client {

class GameCore;

// The one component of the start scene that drives the client: it forwards
// the engine's callbacks on its object to its GameCore. Template type name
// "Runner".
class Runner : public engine::Behaviour {
public:
    Runner();
    ~Runner() override;

    // Registers "Runner" (and the start scene's other client components)
    // with the ComponentRegistry; safe to call more than once.
    static void RegisterType();

    // Null until the component has woken.
    GameCore* core() const { return core_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    std::unique_ptr<GameCore> core_;
};

}  // namespace client
