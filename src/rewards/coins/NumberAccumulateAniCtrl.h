#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace client {

// Counts a row of one-digit labels (most significant first, at most 10) to
// a target over whole seconds.
class NumberAccumulateAniCtrl : public engine::Behaviour {
public:
    static constexpr size_t kMaxLabels = 10;
    static void RegisterType();

    std::vector<engine::Ref<engine::UILabel>> numLbls;

    void ScrollToNumber(std::int64_t target, std::int32_t duration);
    std::int64_t shownValue() const { return value_; }

protected:
    void Update() override;

private:
    void Advance();
    void Show();
    std::int64_t target_ = 0;
    std::int64_t value_ = 0;
    std::int64_t from_ = 0;
    std::int32_t duration_ = 2;
    float progress_ = 0;
    bool running_ = false;
};

}  // namespace client
