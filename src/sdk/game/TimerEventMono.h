#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class UILabel;
class SceneObject;
}  // namespace engine

namespace client {

// The count-down of an overseas share: shows the seconds left on its label
// (real time, whatever the game's time scale), then dispatches
// "OverSeaShareCallBack", calls its callback with its object and removes
// itself.
class TimerEventMono : public engine::Behaviour {
public:
    float mTimeCal = 8;
    engine::Ref<engine::UILabel> mLabel;

    void SetCallback(std::function<void(engine::SceneObject*)> callback) { mGuiMouseClick = std::move(callback); }
    void Cancel();

    static void RegisterType();

protected:
    void Update() override;

private:
    std::function<void(engine::SceneObject*)> mGuiMouseClick;
};

}  // namespace client
