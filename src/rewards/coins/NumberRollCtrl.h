/*
 * Declares the spinning counter and keeps its per-column state in arrays that share one index, 0
 * for the leftmost column. StartRoll refills the roll state, while the pointers and rest places
 * found by Build are kept from roll to roll. A value_ of -1 means that nothing has been rolled
 * yet, and Update then does nothing. Derived classes hook into a landing through the two virtual
 * methods.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
class UILabel;
}  // namespace engine

namespace client {

// Nine digit columns of two labels each that spin and land left to right,
// each after its laps, with a small bounce. The labels, columns and
// particles come from the object's widget slots "item0<c>0<r>",
// "colomn0<c>" and "particle0<c>".
class NumberRollCtrl : public engine::Behaviour {
public:
    static constexpr int kColumns = 9;
    static constexpr int kLabels = 2;
    static constexpr float kWrapHeight = 64;
    static constexpr float kWrapAt = -32;
    // Caps a frame's move at 50 units, less than kWrapHeight, so one lift is enough to bring a
    // label back above kWrapAt.
    static constexpr float kMaxFrameTime = 0.05f;
    static constexpr float kBounceSeconds = 0.5f;
    static void RegisterType();

    std::int32_t item_x = kColumns;
    std::int32_t item_y = kLabels;
    float mMinPos_y = 0;
    float mMaxPos_y = 0;
    float mIntervalError = 0;

    void StartRoll(std::int32_t value);
    void StopRoll() {}

    std::int32_t rolledValue() const { return value_; }
    // Also true before the first StartRoll, as active_ starts out zero.
    bool Landed(int column) const { return active_[static_cast<size_t>(column)] == 0; }
    std::int32_t RemainingLaps(int column) const { return laps_[static_cast<size_t>(column)]; }
    engine::UILabel* Label(int column, int label) const;
    engine::Transform* Column(int column) const { return columns_[static_cast<size_t>(column)]; }

protected:
    void Start() override;
    void Update() override;
    // An override that skips this base version must write the digit, hide the particle and start
    // the bounce itself.
    virtual void OnRowLanded(int column, int label);
    virtual void OnLandBounceDone(int column) {}

private:
    struct ColumnLabels {
        std::array<engine::Transform*, kLabels> labels{};
    };
    void Build();
    void Land(int column, int label);
    static std::int32_t SpinDigit();

    bool built_ = false;
    std::int32_t value_ = -1;
    std::vector<std::int32_t> digits_ = std::vector<std::int32_t>(kColumns, 0);
    std::array<ColumnLabels, kColumns> labels_{};
    std::array<engine::Transform*, kColumns> columns_{};
    std::array<engine::Vector3, kColumns> columnRest_{};
    std::array<engine::SceneObject*, kColumns> particles_{};
    std::array<float, kLabels> labelRest_{};
    std::array<std::int32_t, kColumns> active_{};
    std::array<std::int32_t, kColumns> laps_{};
    std::array<float, kColumns> speed_{};
    std::array<bool, kColumns> handled_{};
};

}  // namespace client
