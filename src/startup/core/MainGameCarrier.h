#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "startup/core/BaseGameCarrier.h"

namespace client {

class InputCtrler;

// The one carrier of this client: sets up the input controller when the
// core wakes, initialises the game modules in a fixed order when the Lua
// side has started, ticks the per-frame modules, and tells the game server
// when the application is paused or resumed.
class MainGameCarrier : public BaseGameCarrier {
public:
    // One named initialisation of InitGameModules.
    struct ModuleStep {
        std::string name;
        std::function<void()> init;
    };

    MainGameCarrier();
    ~MainGameCarrier() override;

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    // The game modules in their initialisation order, ending with the Lua
    // function "Game.Init".
    static std::vector<ModuleStep> GameModules();
    void InitGameModules();
    // Runs the steps in order. A step that fails is logged with its name and
    // the failure, and the later steps still run: one broken table must not
    // keep the whole game from starting. Returns the names of the failed steps.
    static std::vector<std::string> RunModuleSteps(const std::vector<ModuleStep>& steps);

    InputCtrler* inputCtrler() const { return inputCtrler_.get(); }

private:
    std::unique_ptr<InputCtrler> inputCtrler_;
};

}  // namespace client
