#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationEvent.h"

namespace engine {
class Animation;
class UILabel;
}  // namespace engine

namespace client {

// The count-down shown before a round starts, on a copy of its template:
// shows n on its label and plays the looping "CountDown" clip, whose end
// event counts down one number a pass; after 1 comes the final text (when
// there is one) for one more pass, then the object is destroyed and the
// callback runs once. The clip must sit on the controller's own object
// (its events go to that object's components). Template type name
// "CountDownToStartCtrl", fields "countdown_label" and "countdown_ani"
// (paths; when not given, the first label below and the animation of the
// object).
class CountDownToStartCtrl : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    static void RegisterType();

    static constexpr const char* kClip = "CountDown";
    static constexpr const char* kEndEvent = "OnCountDownAniFinished";

    engine::Ref<engine::UILabel> countdown_label;
    engine::Ref<engine::Animation> countdown_ani;

    // Activates the object, shows `count` and plays "CountDown"; starting
    // again replaces the count, callback and text. Without a "CountDown" clip
    // on the object the error is logged, the object destroyed and the callback
    // runs at once, so the round still starts.
    void StartCountDown(std::int32_t count, std::function<void()> onDone, std::string text);
    void OnCountDownAniFinished();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    std::int32_t count() const { return count_; }
    // The final text still to show (cleared once shown).
    const std::string& text() const { return text_; }

private:
    engine::Animation* Ani();
    engine::UILabel* Label();
    // The clip's events become one end event.
    void Arm();
    void Finish();

    std::int32_t count_ = 0;
    std::function<void()> onDone_;
    std::string text_;
    bool finished_ = false;
};

}  // namespace client
