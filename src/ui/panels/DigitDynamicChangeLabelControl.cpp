/*
 * Moves a shown number towards a target a little each frame. SetNewDigit records where the run
 * starts and ends, Update advances and clamps the value, and Show writes it to the label found in
 * Awake.
 */
#include "ui/panels/DigitDynamicChangeLabelControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"

namespace client {

void DigitDynamicChangeLabelControl::Awake() {
    label_ = engine::Ref<engine::UILabel>(sceneObject()->GetComponent<engine::UILabel>());
    Show();
}

// A call in mid-run starts from the value reached so far, so the number does not jump.
void DigitDynamicChangeLabelControl::SetNewDigit(std::int64_t target, float duration) {
    start_ = current_;
    target_ = static_cast<double>(target);
    duration_ = duration;
    startTime_ = engine::Time::realtimeSinceStartup();
}

void DigitDynamicChangeLabelControl::Update() {
    if (current_ == target_) return;
    const double span = target_ - start_;
    // From 0 to 100 with duration 2, a frame of 0.02 s adds 1.
    const double step = duration_ > 0 ? span / duration_ * engine::Time::deltaTime()
                                      : span * (engine::Time::realtimeSinceStartup() - startTime_);
    current_ += step;
    // Clamping lands exactly on the target, which lets the equality test above end the run.
    current_ = target_ > start_ ? std::min(current_, target_) : std::max(current_, target_);
    Show();
}

void DigitDynamicChangeLabelControl::Show() {
    if (engine::UILabel* label = label_.Get())
        label->text = std::to_string(static_cast<std::int64_t>(std::floor(current_)));
}

void DigitDynamicChangeLabelControl::RegisterType() {
    engine::ComponentRegistry::Register<DigitDynamicChangeLabelControl>("DigitDynamicChangeLabelControl");
}

}  // namespace client
