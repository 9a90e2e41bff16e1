#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UILabel;
}

namespace client {

// A number label that runs towards a new value: by span / duration a second
// with a duration, else by the span times the time since the start, never
// past the target; shown rounded down. Template type name
// "DigitDynamicChangeLabelControl".
class DigitDynamicChangeLabelControl : public engine::Behaviour {
public:
    static void RegisterType();

    // A duration of -1 (or any at or below 0) runs without one.
    void SetNewDigit(std::int64_t target, float duration);

    double current() const { return current_; }
    double target() const { return target_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    engine::Ref<engine::UILabel> label_;
    double start_ = 0;
    double target_ = 0;
    double current_ = 0;
    double startTime_ = 0;
    double duration_ = -1;
};

}  // namespace client
