/*
 * Rolls a number over a row of digit labels. ScrollToNumber sets the target and the starting
 * value, then Update advances the progress from 0 to 1 with frame time, and Show writes the value
 * in between to the labels until the target is reached.
 */
#include "rewards/coins/NumberAccumulateAniCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"

namespace client {

void NumberAccumulateAniCtrl::RegisterType() {
    engine::ComponentRegistry::Register<NumberAccumulateAniCtrl>(
        "NumberAccumulateAniCtrl", [](engine::FieldList<NumberAccumulateAniCtrl>& f) {
            f.Field("numLbls", &NumberAccumulateAniCtrl::numLbls);
        });
}

void NumberAccumulateAniCtrl::ScrollToNumber(std::int64_t target, std::int32_t duration) {
    // The target starts at 0, so a first call with 0 changes nothing either.
    if (target == target_) return;
    target_ = target;
    duration_ = duration;
    // A new target replaces the running roll and goes on from what is shown.
    progress_ = 0;
    from_ = value_;
    // The leading label appears only from nine digits on: 99999999 hides it, 100000000 shows it.
    if (!numLbls.empty())
        if (engine::UILabel* first = numLbls.front().Get())
            first->sceneObject()->SetActive(std::llabs(target) > 99999999);
    running_ = true;
    Advance();
}

void NumberAccumulateAniCtrl::Update() {
    if (running_) Advance();
}

void NumberAccumulateAniCtrl::Advance() {
    // No time to count over: the target at once.
    progress_ = duration_ > 0
                    ? std::min(progress_ + engine::Time::deltaTime() / static_cast<float>(duration_), 1.0f)
                    : 1.0f;
    if (progress_ >= 1) {
        // Set directly, so the end value does not depend on floating-point rounding.
        value_ = target_;
    } else {
        const double v = static_cast<double>(from_) + static_cast<double>(target_ - from_) * progress_;
        value_ = std::min(static_cast<std::int64_t>(v), target_);
    }
    Show();
    if (progress_ >= 1) running_ = false;
}

void NumberAccumulateAniCtrl::Show() {
    // Digits are collected from the lowest up and written from the last label back. 305 gives 5,
    // 0, 3, so five labels read 00305; the sign is dropped, as are digits beyond the tenth.
    const size_t count = std::min(numLbls.size(), kMaxLabels);
    std::vector<std::int64_t> digits;
    std::int64_t rest = std::llabs(value_);
    while (digits.size() < kMaxLabels) {
        digits.push_back(rest % 10);
        if (rest < 10) break;
        rest /= 10;
    }
    for (size_t k = 0; k < count; ++k) {
        engine::UILabel* l = numLbls[count - 1 - k].Get();
        if (l) l->text = std::to_string(k < digits.size() ? digits[k] : 0);
    }
}

}  // namespace client
