#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Animation.h"

namespace engine {

// An animation controller: named states, each with a clip of a length, a
// speed and events as an Animation's (AnimationState), one playing at a
// time and repeating, advanced by scaled game time in LateUpdate. Nothing is
// sampled or drawn. A disabled animator, or one on an inactive object, holds
// still. Template type name "Animator":
//   { "type": "Animator", "entryState": "Float",
//     "states": [ { "name": "Float", "length": 1.5,
//                   "events": [ { "time": 0.2, "functionName": "AniMsgStr", "stringParameter": "up" } ] } ] }
// Events go, as an Animation's do, to the components of the object that
// implement IAnimationEventReceiver, once per pass through the clip.
class Animator : public Behaviour {
public:
    Animator() = default;
    // Copies the states; playback stays behind.
    Animator(const Animator& other);

    std::vector<AnimationState> states;
    // Played whenever the animator becomes enabled on an active object.
    std::string entryState;

    // Plays the state from its start; false (nothing changes) for an unknown one.
    bool Play(std::string_view state);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    // The playing state's name, "" when none plays.
    std::string currentState() const;
    // Passes completed through the playing state's clip since Play.
    int loops() const { return loops_; }
    // Clip time reached in the playing state.
    float stateTime() const;

    static void RegisterType();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Sends the events of the playing state between clip times from and to
    // (forwards); false when this animator was destroyed or re-played meanwhile.
    bool FireEvents(float from, float to);
    int playing_ = -1;
    int loops_ = 0;
    unsigned pass_ = 0;
};

}  // namespace engine
