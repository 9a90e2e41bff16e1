/*
 * Counts a label towards a target in timed steps. Start and ResetData set the range, let Prepare
 * work out step and interval, and show the first value; Update then adds a step whenever the
 * interval has passed. Finish closes the roll on the exact target and runs the callback last, so
 * the callback may chain the next roll with ResetData. The step and interval are worked out only
 * in Prepare, so changing the range fields during a roll does not alter them.
 */
#include "rewards/coins/RollNumEff.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"

namespace client {

void RollNumEff::RegisterType() {
    engine::ComponentRegistry::Register<RollNumEff>("RollNumEff", [](engine::FieldList<RollNumEff>& f) {
        f.Field("numLbl", &RollNumEff::numLbl)
            .Field("startNum", &RollNumEff::startNum)
            .Field("targetNum", &RollNumEff::targetNum)
            .Field("comma", &RollNumEff::comma)
            .Field("rollDuration", &RollNumEff::rollDuration)
            .Field("rollCnt", &RollNumEff::rollCnt)
            .Field("withComma", &RollNumEff::withComma)
            .Field("isAdjustMiddle", &RollNumEff::isAdjustMiddle);
    });
}

void RollNumEff::Prepare() {
    if (rollCnt <= 0 || rollDuration <= 0) {
        // No steps to take: the roll ends on its target at once.
        GameLogger::LogError("RollNumEff rollCnt " + std::to_string(rollCnt) + ", rollDuration " +
                             std::to_string(rollDuration) + ": shows the target at once");
        interval_ = 0;
        step_ = 0;
        return;
    }
    interval_ = rollDuration / static_cast<float>(rollCnt);
    // Rounded up: 0 to 95 in 10 steps gives 10, and the tenth step is capped at 95. A fall from 3
    // to 0 gives 0, so the label stands still until Finish jumps to the target.
    step_ = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(targetNum - startNum) / static_cast<double>(rollCnt)));
}

void RollNumEff::Start() {
    started_ = true;
    if (isAdjustMiddle) {
        if (engine::UILabel* l = numLbl.Get()) {
            l->alignment = engine::UILabel::Alignment::Left;
            centreX_ = l->transform().localPosition().x + static_cast<float>(l->width) / 2;
        }
    }
    value_ = startNum;
    centredValue_ = startNum;
    Prepare();
    Show(value_);
    if (rollCnt <= 0 || rollDuration <= 0) Finish();
}

void RollNumEff::ResetData(std::int64_t target) {
    // Must precede the write to targetNum; a roll still under way jumps to its old target first.
    startNum = targetNum;
    value_ = targetNum;
    targetNum = target;
    finished_ = false;
    timer_ = 0;
    done_ = 0;
    Prepare();
    Show(value_);
    if (rollCnt <= 0 || rollDuration <= 0) Finish();
}

void RollNumEff::Reset() {
    finished_ = false;
    timer_ = 0;
    done_ = 0;
    value_ = startNum;
    Show(value_);
}

void RollNumEff::Finish() {
    finished_ = true;
    value_ = targetNum;
    Show(targetNum);
    if (finishCallback) finishCallback();
}

void RollNumEff::Update() {
    if (finished_ || !started_) return;
    timer_ += engine::Time::deltaTime();
    if (timer_ < interval_) return;
    value_ += step_;
    if (numLbl.Get()) {
        // The last step may overshoot; the target caps it either way.
        if ((step_ > 0 && value_ > targetNum) || (step_ < 0 && value_ < targetNum)) value_ = targetNum;
        Show(value_);
    }
    // The excess is dropped: with an interval of 0.1 and frames of 0.03, a step comes every 0.12
    // seconds.
    timer_ = 0;
    ++done_;
    if (done_ >= rollCnt) Finish();
}

void RollNumEff::Show(std::int64_t value) {
    engine::UILabel* l = numLbl.Get();
    if (!l) return;
    l->text = withComma ? EngineUtils::FormatNumberStringWithComma(value, comma) : std::to_string(value);
    Centre(value);
}

void RollNumEff::Centre(std::int64_t value) {
    engine::UILabel* l = numLbl.Get();
    if (!isAdjustMiddle || !l) return;
    // Moves the label only when the character count changes, as from 999 to 1000, not at every
    // step.
    if (std::to_string(value).size() == std::to_string(centredValue_).size()) return;
    // The width must match the new text before it is read below.
    l->ProcessText();
    engine::Vector3 p = l->transform().localPosition();
    p.x = centreX_ - static_cast<float>(l->width) / 2;
    l->transform().SetLocalPosition(p);
    centredValue_ = value;
}

}  // namespace client
