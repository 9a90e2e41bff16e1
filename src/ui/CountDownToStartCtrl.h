#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animation;
class UILabel;
}  // namespace engine

namespace client {

// The count-down shown before a round starts. Started on a fresh copy of its
// template: shows the count on its label and plays the object's "CountDown"
// clip; the completion callback runs when that clip ends. Template type name
// "CountDownToStartCtrl", fields "label" and "animation" (paths; when not
// given, the first label and the first animation on the object or below).
class CountDownToStartCtrl : public engine::Behaviour {
public:
    // Registers "CountDownToStartCtrl" for templates.
    static void RegisterType();

    static constexpr const char* kClip = "CountDown";

    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::Animation> animation;

    // Activates the object, shows `count` on the label and plays "CountDown";
    // `onDone` runs once when the clip ends; starting again replaces a
    // callback still waiting. Without a "CountDown" clip the
    // error is logged and `onDone` runs at once, so the round still starts.
    void StartCountDown(std::int32_t count, std::function<void()> onDone, std::string text);

    std::int32_t count() const { return count_; }
    // The text handed to the last start.
    const std::string& text() const { return text_; }

private:
    std::int32_t count_ = 0;
    int starts_ = 0;
    std::string text_;
};

}  // namespace client
