#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animation;
}

namespace client {

// The "ready, go" shown as a round starts. Started on a fresh copy of its
// template: plays the object's "Begin" clip; when it ends the object is
// destroyed and then the completion callback runs. Template type name
// "ReadyGoAnimationCtrl", field "animation" (a path; when not given, the
// first animation on the object or below).
class ReadyGoAnimationCtrl : public engine::Behaviour {
public:
    // Registers "ReadyGoAnimationCtrl" for templates.
    static void RegisterType();

    static constexpr const char* kClip = "Begin";

    engine::Ref<engine::Animation> animation;

    // Activates the object and plays "Begin"; its end destroys the object
    // and then runs `onDone` once; starting again replaces a callback still
    // waiting. Without a "Begin" clip the error is logged
    // and both happen at once.
    void StartReadyGo(std::function<void()> onDone);

private:
    int starts_ = 0;
};

}  // namespace client
