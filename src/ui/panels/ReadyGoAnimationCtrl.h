#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationEvent.h"

namespace engine {
class Animation;
}

namespace client {

// The "ready, go" shown as a round starts, on a copy of its template: plays
// the "Begin" clip, whose end event destroys the object and then runs the
// callback once. The clip's own events are kept. The clip must sit on the
// controller's own object. Template type name "ReadyGoAnimationCtrl", field
// "readygo_ani" (a path; when not given, the animation of the object).
class ReadyGoAnimationCtrl : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    static void RegisterType();

    static constexpr const char* kClip = "Begin";
    static constexpr const char* kEndEvent = "ReadyGoFinish";

    engine::Ref<engine::Animation> readygo_ani;

    // Activates the object and plays "Begin"; starting again replaces the
    // callback. Without a "Begin" clip on the object the error is logged and
    // the object is destroyed and the callback runs at once.
    void StartReadyGo(std::function<void()> onDone);
    void ReadyGoFinish();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

private:
    std::function<void()> onDone_;
};

}  // namespace client
