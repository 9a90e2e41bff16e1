#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"

namespace client {

// A special death's score panel: made where the fish died, it flies to the
// killer's seat; shown the won gold, it counts up in three growing phases,
// holds, and reports its end. The scripts may show the award themselves.
class SpecialDieUi : public engine::Behaviour {
public:
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kFlyDelay = 0.5f;
    static constexpr float kSideOffset = 80;

    engine::Ref<engine::SceneObject> panelObject;
    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<engine::SceneObject> scoreGroup;
    std::int32_t monsterId = 0;
    std::int32_t templateId = 0;
    engine::Vector3 deathPosition;
    bool isOpponent = false;
    std::int32_t chairId = 0;
    std::int64_t totalGold = 0;
    std::int64_t shownValue = 0;
    std::int64_t phaseTarget = 0;
    float rollTimer = 0;
    std::int32_t rollState = 0;
    float phaseTime = 0.5f;
    float startScale = 0.5f;
    float scaleStep = 0.5f;
    float showTime = 1;
    std::function<void()> onShowEnd;

    void Setup(std::int32_t monster, std::int32_t templateId, const engine::Vector3& position, bool opponent,
               std::int32_t chair);
    virtual void ShowValue(std::int64_t gold);
    void StartRoll();

protected:
    void Awake() override;
    void Update() override;
    virtual void OnPanelPlaced() {}
    void OnPanelLoaded(engine::SceneObject* panel);
    // The end when the panel cannot count: the death is not kept waiting.
    void EndNow();
    // The label of "getScore_c"/"score" on the panel, or none after one
    // error naming the template and the missing child.
    engine::UILabel* FindScoreLabel(engine::SceneObject** group);
};

// The ice death's panel: counts its freeze time down in whole seconds,
// instead of counting gold up, and removes itself half a second after 0.
class SpecialDieUiIceFish : public SpecialDieUi {
public:
    static constexpr float kEndMargin = -0.5f;

    engine::Ref<engine::UILabel> countdownLabel;
    bool countdownShown = false;
    float remaining = 0;

    // The seconds to count down from.
    void ShowValue(std::int64_t seconds) override;

protected:
    void Update() override;
    void OnPanelPlaced() override { countdownShown = true; }

private:
    bool labelMissing_ = false;
};

// The scripts' answer whether their award waits for the death animation.
class BigAwardLuaQuery {
public:
    static constexpr const char* kFunction = "BigAwardMgr.IsPlayOnFinishDieAni";
    // False without the function (looked up again next time) or without an
    // answer; a failing call is logged and reads as false.
    static bool WaitsForDieAnimation(std::int32_t id);
};

}  // namespace client
