/*
 * Rolls a number like a slot machine, one strip of three digit items per column. StartRollNumber
 * spins the columns downwards, and they stop one by one from the rightmost to the leftmost. Each
 * column first waits for a countdown, then Stopping slows it, lets the wanted digit overshoot and
 * pulls it back to rest. Update drives this through the state, while NextColumn and Countdown set
 * up the next column. One callback reports each stopped column and another the end of the whole
 * roll.
 */
#include "rewards/coins/NumberRollAniCtrl.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"

namespace client {

void NumberRollItem::Init(engine::SceneObject* obj, std::int32_t n) {
    transform = &obj->transform();
    // The label is looked for on the first child, then on the object itself.
    engine::UILabel* l = obj->transform().childCount() > 0
                             ? obj->transform().GetChild(0)->sceneObject()->GetComponent<engine::UILabel>()
                             : nullptr;
    label = l ? l : obj->GetComponent<engine::UILabel>();
    number = n;
    Show();
}

void NumberRollItem::ShiftDigit() {
    // The item jumps from the bottom of a three-item strip to the top, so its digit drops by 3:
    // below 8 and 9, a 0 becomes 7. Adding 10 is needed because % keeps the negative sign.
    number = ((number - 3) % 10 + 10) % 10;
    Show();
}

void NumberRollItem::Show() {
    if (engine::UILabel* l = label.Get()) l->text = std::to_string(number);
}

void NumberRollAniCtrl::RegisterType() {
    engine::ComponentRegistry::Register<NumberRollAniCtrl>(
        "NumberRollAniCtrl", [](engine::FieldList<NumberRollAniCtrl>& f) {
            f.Field("context", &NumberRollAniCtrl::context);
            f.Field("numWidgets", &NumberRollAniCtrl::numWidgets);
            f.Field("numRollInterval", &NumberRollAniCtrl::numRollInterval);
        });
}

void NumberRollAniCtrl::Start() {
    Build();
}

void NumberRollAniCtrl::Build() {
    // Start and StartRollNumber both come here, and whichever is first builds the strips; a second
    // pass would clone the widgets again.
    if (built_) return;
    built_ = true;
    engine::SceneObject* parent = context.Get();
    for (size_t i = 0; i < numWidgets.size() && i < kColumns; ++i) {
        engine::SceneObject* widget = numWidgets[i].Get();
        // Stops at the first gap instead of skipping it, so a strip's index stays equal to its
        // column.
        if (!widget) break;
        widget->SetName(std::to_string(i));
        Strip strip;
        strip[1].Init(widget, 9);
        const engine::Vector3 at = widget->transform().localPosition();
        auto clone = [&](float dy) {
            engine::SceneObject* copy = engine::Instantiate(widget, parent);
            copy->transform().SetLocalPosition(at + engine::Vector3(0, dy, 0));
            copy->transform().SetLocalRotation(engine::Quaternion::identity);
            copy->transform().SetLocalScale(engine::Vector3::one);
            return copy;
        };
        // The widget itself is the middle item with 9; the copies put 0 below it and 8 above, so
        // digits rise as the strip moves down.
        strip[2].Init(clone(-kItemSpacing), 0);
        strip[0].Init(clone(kItemSpacing), 8);
        strips_.push_back(strip);
    }
}

void NumberRollAniCtrl::StartRollNumber(std::int64_t value) {
    Build();
    approach_ = reverse_ = false;
    stateTime_ = currentSpeed_ = countdown_ = 0;
    endCalled_ = false;
    value_ = value;
    for (float& speed : baseSpeeds_) {
        const float s = engine::Random::Range(-1.0f, 1.0f) >= 0 ? 1.0f : -1.0f;
        // Each column gets its own speed between 950 and 1050, so they do not turn in step.
        speed = 1000 + s * engine::Random::Range(0.0f, 50.0f);
    }
    // One past the last column, because NextColumn steps down before it uses the index.
    currentColumn_ = kColumns;
    // Must come before Countdown, whose first tick can already switch the state that NextColumn
    // sets.
    NextColumn();
    Countdown();
}

void NumberRollAniCtrl::Reset() {
    StopCountdown();
    approach_ = reverse_ = false;
    stateTime_ = currentSpeed_ = countdown_ = 0;
    currentColumn_ = -1;
    // Update does nothing in this state, so the strips stand still where they are.
    state_ = NumberRollAniState::StarAnimator;
}

void NumberRollAniCtrl::NextColumn() {
    --currentColumn_;
    std::int64_t div = 1;
    // The rightmost column divides by 1, the next by 10: for 352 they get 2 and then 5.
    for (int i = 0; i < kColumns - 1 - currentColumn_; ++i) div *= 10;
    targetDigit_ = (value_ / div) % 10;
    currentSpeed_ = baseSpeeds_[static_cast<size_t>(currentColumn_)];
    stateTime_ = 0;
    state_ = NumberRollAniState::RotateWithNoClick;
}

void NumberRollAniCtrl::StopCountdown() {
    if (countdownRoutine_) StopRoutine(countdownRoutine_);
    countdownRoutine_ = {};
}

void NumberRollAniCtrl::Countdown() {
    // One countdown at a time: a second would count twice as fast.
    StopCountdown();
    // One more than the interval, as the first tick comes at once: an interval of 2 starts at 3
    // and reaches 0 two seconds later.
    countdown_ = numRollInterval + 1;
    countdownRoutine_ = engine::InvokeRepeating(
        *this, [this] { UpdateTimetip(); }, 0, 1);
    // The first call ran before the handle existed.
    if (countdown_ <= 0) StopCountdown();
}

void NumberRollAniCtrl::UpdateTimetip() {
    countdown_ -= 1;
    if (countdown_ > 0) return;
    StopCountdown();
    state_ = NumberRollAniState::RotateWithClick;
}

std::int32_t NumberRollAniCtrl::ShownDigit(int column) const {
    if (column < 0 || column >= static_cast<int>(strips_.size())) return -1;
    // The lowest item is the one that comes to rest at height 0, so it carries the column's digit.
    return strips_[static_cast<size_t>(column)][2].number;
}

void NumberRollAniCtrl::Rotate(int column, float speed, bool wrap, bool upwards) {
    if (column < 0 || column >= static_cast<int>(strips_.size())) return;
    Strip& strip = strips_[static_cast<size_t>(column)];
    const float dy = engine::Time::deltaTime() * speed * (upwards ? 1.0f : -1.0f);
    for (NumberRollItem& item : strip)
        item.transform->SetLocalPosition(item.transform->localPosition() + engine::Vector3(0, dy, 0));
    if (!wrap) return;
    // A loop, since a long frame can move the strip by more than one spacing. Each pass puts the
    // lowest item one spacing above the highest, so 8, 9, 0 from the top becomes 7, 8, 9.
    while (strip[2].transform->localPosition().y <= -kItemSpacing) {
        NumberRollItem lowest = strip[2];
        strip[2] = strip[1];
        strip[1] = strip[0];
        strip[0] = lowest;
        engine::Vector3 p = strip[1].transform->localPosition();
        p.y += kItemSpacing;
        strip[0].transform->SetLocalPosition(p);
        strip[0].ShiftDigit();
    }
}

void NumberRollAniCtrl::Stopping(int c) {
    if (c < 0 || c >= static_cast<int>(strips_.size())) return;
    // stateTime_ restarts with each column and also runs during its countdown. After 2 s the speed
    // falls by 999 per second down to 300, which takes about 0.7 s from 1000.
    if (stateTime_ > 2) {
        currentSpeed_ = currentSpeed_ <= 300 ? 300 : currentSpeed_ - 999 * engine::Time::deltaTime();
    }
    // No wrapping once the approach has begun, or the target digit could be moved to the top while
    // it overshoots.
    Rotate(c, currentSpeed_, !approach_, reverse_);
    Strip& strip = strips_[static_cast<size_t>(c)];
    if (strip[2].number != targetDigit_) return;
    const float y = strip[2].transform->localPosition().y;
    // The wanted digit has just passed the rest line. It goes on down at 300 until it is below
    // -60, then turns and comes back up.
    if (!approach_ && y < 0) {
        reverse_ = false;
        approach_ = true;
        currentSpeed_ = 300;
    } else if (reverse_ && y > 0) {
        // Takes the small overshoot off the whole strip, so the digit rests exactly at 0 and the
        // spacing is kept.
        for (NumberRollItem& item : strip)
            item.transform->SetLocalPosition(item.transform->localPosition() - engine::Vector3(0, y, 0));
        if (c > 0) {
            NextColumn();
            Countdown();
            approach_ = reverse_ = false;
        } else {
            state_ = NumberRollAniState::RotateEnd;
            stateTime_ = 0;
        }
        // Reports the column counted from 1. It uses c because NextColumn has already lowered
        // currentColumn_.
        if (numRollAniEndCb_) numRollAniEndCb_(static_cast<float>(c + 1));
    } else if (y < -60) {
        reverse_ = true;
    }
}

void NumberRollAniCtrl::Update() {
    stateTime_ += engine::Time::deltaTime();
    switch (state_) {
        case NumberRollAniState::RotateWithNoClick:
            // Columns to the right of the current one have stopped and are left alone.
            for (int c = currentColumn_; c >= 0; --c)
                Rotate(c, baseSpeeds_[static_cast<size_t>(c)], true, false);
            break;
        case NumberRollAniState::RotateWithClick: {
            // Copied first, because Stopping may move currentColumn_ on; the columns further left
            // still turn in this frame.
            const int stopping = currentColumn_;
            Stopping(stopping);
            for (int c = stopping - 1; c >= 0; --c)
                Rotate(c, baseSpeeds_[static_cast<size_t>(c)], true, false);
            break;
        }
        case NumberRollAniState::RotateEnd:
            // Once: the end of the roll is one event.
            if (stateTime_ > 2 && !endCalled_) {
                // Set before the call, so that a callback starting a new roll, which clears the
                // flag, does not have it set again afterwards.
                endCalled_ = true;
                if (rollAniEndCb_) rollAniEndCb_();
            }
            break;
        default:
            break;
    }
}

}  // namespace client
