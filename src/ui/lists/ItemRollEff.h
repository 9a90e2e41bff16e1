#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// A slot-machine reel: lines "line1".."lineN" under lineParent, each with
// items "item1".."itemM", roll down; an item at or below minPosY jumps up by
// maxPosY - minPosY and the script's change callback refills it. The lines
// stop one after another, each on the rest heights of the first line's
// items, and the end callback runs after the last. Template type name
// "ItemRollEff".
class ItemRollEff : public engine::Behaviour {
public:
    // (item object, line index, item index, final lap); indices from 0.
    using ChangeItemInfoDelegate =
        std::function<void(engine::SceneObject*, std::int32_t, std::int32_t, bool)>;

    static void RegisterType();

    bool canRoll = false;
    std::int32_t itemX = 0;
    std::int32_t itemY = 0;
    float minPosY = 0;
    float maxPosY = 0;
    // Rolling speed in local units a second.
    float mIntervalError = 0;
    engine::Ref<engine::SceneObject> lineParent;
    std::function<void()> itemRollEndCb;
    ChangeItemInfoDelegate itemRollChangeCb;

    void Init(ChangeItemInfoDelegate change, std::function<void()> end);
    // Starts a roll: line 0 and the lines from n on run one extra lap.
    void SetRollFactor(std::int32_t n);

    const std::vector<std::int32_t>& lapsLeft() const { return lapsLeft_; }
    const std::vector<std::int32_t>& rolling() const { return rolling_; }
    // Every line and item was found.
    bool complete() const { return complete_; }

protected:
    void Start() override;
    void Update() override;

private:
    void FindLines();
    void NotifyItem(engine::Transform* item, std::int32_t line, std::int32_t index, bool final);
    void StopLine(std::int32_t line);

    engine::Vector3 wrapOffset_;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> lines_;
    std::vector<engine::Vector3> restPositions_;
    std::vector<std::int32_t> rolling_;
    std::vector<std::int32_t> lapsLeft_;
    std::vector<bool> stopping_;
    std::vector<float> speedFactor_;
    bool found_ = false;
    bool complete_ = false;
    bool started_ = false;
};

}  // namespace client
