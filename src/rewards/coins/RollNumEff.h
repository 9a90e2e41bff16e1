#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace client {

// Counts a label from startNum to targetNum in rollCnt equal steps over
// rollDuration seconds, ending exactly on the target.
class RollNumEff : public engine::Behaviour {
public:
    static void RegisterType();

    engine::Ref<engine::UILabel> numLbl;
    std::int64_t startNum = 0;
    std::int64_t targetNum = 0;
    std::string comma = "\xEF\xBC\x8C";
    float rollDuration = 1;
    std::int32_t rollCnt = 10;
    bool withComma = false;
    bool isAdjustMiddle = false;
    std::function<void()> finishCallback;

    // Rolls on from the old target to the new one.
    void ResetData(std::int64_t target);
    // Starts over from startNum.
    void Reset();

    std::int64_t shownValue() const { return value_; }
    bool finished() const { return finished_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Prepare();
    void Show(std::int64_t value);
    void Centre(std::int64_t value);
    void Finish();

    // 64-bit: a step of a wide range does not overflow.
    std::int64_t step_ = 0;
    float interval_ = 0;
    float timer_ = 0;
    std::int32_t done_ = 0;
    std::int64_t value_ = 0;
    bool finished_ = false;
    bool started_ = false;
    float centreX_ = 0;
    std::int64_t centredValue_ = 0;
};

}  // namespace client
