#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
class UILabel;
}  // namespace engine

namespace client {

// One digit label of a spinning column.
class NumberRollItem {
public:
    std::int32_t number = 0;
    engine::Ref<engine::UILabel> label;
    engine::Transform* transform = nullptr;

    // Binds the label of the object's first child (or the object's own) and shows the number.
    void Init(engine::SceneObject* obj, std::int32_t number);
    // The digit three below, as the label that wraps to the top must show.
    void ShiftDigit();
    void Show();
};

enum class NumberRollAniState : std::int32_t {
    StarAnimator = 0,
    RotateWithNoClick = 1,
    RotateWithClick = 2,
    RotateWithRock = 3,
    RotateEnd = 4,
};

// Nine spinning digit columns that stop one at a time, units first, each
// after spinning numRollInterval seconds: the target digit sinks 60 below
// its place, comes back and snaps in.
class NumberRollAniCtrl : public engine::Behaviour {
public:
    static constexpr int kColumns = 9;
    static constexpr float kItemSpacing = 90;
    static void RegisterType();

    engine::Ref<engine::SceneObject> context;
    std::vector<engine::Ref<engine::SceneObject>> numWidgets;
    float numRollInterval = 5;

    void StartRollNumber(std::int64_t value);
    void SetRollAniEndCb(std::function<void()> callback) { rollAniEndCb_ = std::move(callback); }
    void SetNumRollAniEndCb(std::function<void(float)> callback) { numRollAniEndCb_ = std::move(callback); }
    void Reset();

    NumberRollAniState state() const { return state_; }
    std::int32_t currentColumn() const { return currentColumn_; }
    // The digit a column shows where it stops: its lowest label's.
    std::int32_t ShownDigit(int column) const;

protected:
    void Start() override;
    void Update() override;

private:
    using Strip = std::array<NumberRollItem, 3>;  // top, middle, bottom
    void Build();
    void NextColumn();
    void Countdown();
    void UpdateTimetip();
    void StopCountdown();
    void Rotate(int column, float speed, bool wrap, bool upwards);
    void Stopping(int column);

    bool built_ = false;
    std::function<void()> rollAniEndCb_;
    std::function<void(float)> numRollAniEndCb_;
    std::array<float, kColumns> baseSpeeds_{};
    bool approach_ = false;
    bool reverse_ = false;
    std::vector<Strip> strips_;
    std::int64_t value_ = 0;
    std::int32_t currentColumn_ = -1;
    std::int64_t targetDigit_ = 0;
    float stateTime_ = 0;
    float currentSpeed_ = 0;
    NumberRollAniState state_ = NumberRollAniState::StarAnimator;
    float countdown_ = 0;
    engine::RoutineHandle countdownRoutine_;
    bool endCalled_ = false;
};

}  // namespace client
