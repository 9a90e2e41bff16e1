#pragma once

#include <string>

namespace engine {

template <class T>
class FieldList;

// An event placed on a clip: when playback passes `time` (seconds of clip
// time), the animation hands it to the receivers on its object. What
// `functionName` means, and which parameter it reads, is the receiver's
// business. Template form, in a clip's "events" array:
//   { "time": 0.5, "functionName": "AniMsgStr", "stringParameter": "endAni" }
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName{};
    std::string stringParameter{};
    int intParameter = 0;
    float floatParameter = 0.0f;

    static void DescribeFields(FieldList<AnimationEvent>& f);
};

// Implemented by components that take the events of the animations on
// their object. The animation finds them among its object's components, so
// the engine needs to know nothing of the classes that implement it.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // May throw (logged by the animation; the other receivers still get the
    // event) and may destroy the object.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
