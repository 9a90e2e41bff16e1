/*
 * Shows what a special death won on a panel that flies from the death's place towards the killer's
 * seat. Setup makes and places the panel; ShowValue offers the award to the Lua scripts first and
 * counts the gold itself when they decline. The count is a state machine in rollState that Update
 * drives: 0 is idle, 1 to 3 are counting phases and 4 is the hold. The gold panel ends through
 * EndNow, which releases the death waiting on onShowEnd. The ice panel shares the placing and the
 * label lookup but runs a countdown instead.
 */
#include "rewards/deaths/SpecialDieUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "combat/table/SeatManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UITweener.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {
// Chairs up to 2 face chairs from 3 on: 1 and 2 share a side, 2 and 3 do not.
bool SameSide(std::int32_t a, std::int32_t b) {
    return (a <= 2 && b <= 2) || (a >= 3 && b >= 3);
}
}  // namespace

void SpecialDieUi::Awake() {
    // Without the config row the header's defaults stay: three phases of 0.5 seconds at scales
    // 0.5, 1 and 1.5, then a hold of 1 second.
    if (const auto& p = GlobalCfg::instance().m_special_show_score_param) {
        phaseTime = p->scale_time_spane;
        startScale = p->start_scale;
        scaleStep = p->scale_factor;
        showTime = p->show_time;
    }
}

void SpecialDieUi::Setup(std::int32_t monster, std::int32_t templateId, const engine::Vector3& position,
                         bool opponent, std::int32_t chair) {
    monsterId = monster;
    this->templateId = templateId;
    deathPosition = position;
    isOpponent = opponent;
    chairId = chair;
    // When no panel comes back, panelObject stays empty; a later ShowValue then fails in
    // FindScoreLabel and ends, unless the scripts take the award.
    if (engine::SceneObject* panel = ResourceManager::instance().InstantiateSceneObject(templateId))
        OnPanelLoaded(panel);
}

void SpecialDieUi::OnPanelLoaded(engine::SceneObject* panel) {
    engine::SceneObject* own = sceneObject();
    panel->SetParent(own, false);
    engine::Vector3 at = EngineUtils::MainWorldToUiRelativePos(deathPosition, own);
    at.z = 0;
    panel->transform().SetLocalPosition(at);
    panel->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    panel->transform().SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    panelObject = panel;
    // Start and target are both expressed in the space of this object, the panel's parent, because
    // the panel is placed by local position.
    engine::Vector3 target = own->transform().InverseTransformPoint(EngineUtils::GetGunPosInUi(chairId));
    target.z = 0;
    const std::int32_t local = SeatManager::instance().myChairId();
    // The panel stops beside the gun, not on it: 80 units up for chairs on the local player's
    // side, 80 down for the others. With the local player on chair 2, chair 1 gets +80 and chair 4
    // gets -80.
    target.y += (chairId == local || SameSide(chairId, local)) ? kSideOffset : -kSideOffset;
    if (auto* t = engine::TweenPosition::Begin(panel, kFlyTime, target)) {
        t->from = at;
        t->delay = kFlyDelay;
    }
    // Comes last, so an override finds panelObject set and the panel in place; the ice panel
    // starts looking for its label from here.
    OnPanelPlaced();
}

void SpecialDieUi::EndNow() {
    // The state goes idle before the callback, which may destroy the owner, so no further counting
    // step follows.
    rollState = 0;
    if (onShowEnd) onShowEnd();
}

void SpecialDieUi::ShowValue(std::int64_t gold) {
    // The row supplies the bonus the scripts are given, so a missing row ends the panel before
    // they are asked.
    if (!ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId)) {
        GameLogger::LogError("SpecialDieUi ShowValue: no monster row " + std::to_string(monsterId) +
                             ", the panel ends");
        EndNow();
        return;
    }
    const std::int32_t bonus = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId)->bonus;
    const engine::ValueList args{engine::Value(monsterId),
                                 engine::Value::Native(std::make_shared<engine::Vector3>(deathPosition)),
                                 engine::Value(chairId), engine::Value(bonus), engine::Value(gold)};
    std::optional<engine::ValueList> answer;
    // A script error must not stop the death, so it is logged and the panel's own count takes
    // over.
    try {
        answer = LuaCallHelper::CallLuaFunction("BigAwardMgr.ShowSpecialFishBigAward", args);
    } catch (const std::exception& e) {
        GameLogger::LogError(
            std::string("SpecialDieUi ShowValue: BigAwardMgr.ShowSpecialFishBigAward failed, "
                        "the panel counts: ") +
            e.what());
    }
    // Only a true answer means the scripts show the award; a missing
    // function, a failed call or no answer count here.
    if (answer && !answer->empty() && (*answer)[0].AsBool()) {
        // The scripts now show the award, so the waiting death is released without a count here.
        EndNow();
        return;
    }
    engine::SceneObject* group = nullptr;
    engine::UILabel* label = FindScoreLabel(&group);
    if (!label) {
        EndNow();
        return;
    }
    // Halts a roll still running from an earlier call; Update stays idle until StartRoll, while
    // the label shows the whole sum.
    rollState = 0;
    totalGold = gold;
    group->SetActive(true);
    scoreGroup = group;
    scoreLabel = label;
    label->text = std::to_string(gold);
    auto* tween = group->GetComponent<engine::TweenPosition>();
    if (!tween) {
        StartRoll();
        return;
    }
    // Assigning replaces earlier callbacks, so showing a value again does not start the roll twice
    // when the tween finishes.
    tween->onFinished = {[this] { StartRoll(); }};
    tween->ResetToBeginning();
    tween->PlayForward();
}

engine::UILabel* SpecialDieUi::FindScoreLabel(engine::SceneObject** groupOut) {
    engine::SceneObject* panel = panelObject.Get();
    engine::SceneObject* group = panel ? panel->Find("getScore_c") : nullptr;
    engine::SceneObject* scoreObj = group ? group->Find("score") : nullptr;
    engine::UILabel* label = scoreObj ? scoreObj->GetComponent<engine::UILabel>() : nullptr;
    if (!label) {
        const char* missing = !panel   ? "the panel itself"
                              : !group ? "getScore_c"
                                       : "getScore_c/score with a label";
        GameLogger::LogError("SpecialDieUi: template " + std::to_string(templateId) + " lacks " + missing +
                             ", the panel shows no count");
    }
    *groupOut = group;
    return label;
}

void SpecialDieUi::StartRoll() {
    rollState = 1;
    shownValue = 0;
    // The targets are a third, two thirds and the whole. For 1000 gold they are 333, 666 and 1000;
    // the last phase takes totalGold itself, so the rounding loses nothing.
    phaseTarget = totalGold / 3;
    rollTimer = 0;
    if (auto* g = scoreGroup.Get())
        g->transform().SetLocalScale(engine::Vector3(startScale, startScale, startScale));
}

void SpecialDieUi::Update() {
    if (rollState == 0) return;
    rollTimer += engine::Time::deltaTime();
    // The timer was set back to 0 when the last phase ended, so showTime is measured from the full
    // sum.
    if (rollState == 4) {
        if (rollTimer >= showTime) EndNow();
        return;
    }
    // The check for a positive phaseTime guards the division; with a zero time each frame
    // completes one phase. Halfway through a phase with target 333 the label shows floor(166.5) =
    // 166.
    if (rollTimer < phaseTime && phaseTime > 0) {
        // Each phase counts from 0 to its own target over its whole time.
        shownValue = static_cast<std::int64_t>(
            std::floor(static_cast<double>(rollTimer) / phaseTime * static_cast<double>(phaseTarget)));
    } else {
        shownValue = phaseTarget;
        rollTimer = 0;
        float scale = 0;
        if (rollState == 1) {
            rollState = 2;
            phaseTarget = (totalGold / 3) * 2;
            scale = startScale + scaleStep;
        } else if (rollState == 2) {
            rollState = 3;
            phaseTarget = totalGold;
            scale = startScale + 2 * scaleStep;
        } else {
            // Scale stays 0 here, so the group keeps the third phase's size, and the label below
            // still gets the full total.
            rollState = 4;
            GameLogger::Log("SpecialDieUi: template " + std::to_string(templateId) + " counted to " +
                            std::to_string(totalGold));
        }
        if (scale > 0)
            if (auto* g = scoreGroup.Get())
                g->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    if (auto* l = scoreLabel.Get()) l->text = std::to_string(shownValue);
}

void SpecialDieUiIceFish::ShowValue(std::int64_t seconds) {
    remaining = static_cast<float>(seconds);
}

void SpecialDieUiIceFish::Update() {
    // Time runs from the first update, even before a value is set: remaining starts at 0, so
    // ShowValue must come within half a second or the panel removes itself.
    remaining -= engine::Time::deltaTime();
    if (remaining <= kEndMargin) {
        engine::Destroy(sceneObject());
        return;
    }
    if (!countdownShown) return;
    // The fraction is cut off: 4.7 seconds left shows 4, and the last half second below zero shows
    // 0.
    const std::int64_t whole = std::max<std::int64_t>(0, static_cast<std::int64_t>(remaining));
    // A failed lookup is remembered, so the missing label is logged once and not on every frame.
    if (!countdownLabel.Get() && !labelMissing_) {
        engine::SceneObject* group = nullptr;
        countdownLabel = FindScoreLabel(&group);
        labelMissing_ = !countdownLabel.Get();
        if (group && countdownLabel.Get()) group->SetActive(true);
    }
    if (auto* l = countdownLabel.Get()) l->text = std::to_string(whole);
}

bool BigAwardLuaQuery::WaitsForDieAnimation(std::int32_t id) {
    // Kept between calls; a missing function (or a closed state) is looked
    // up again next time.
    static engine::ScriptValue handle;
    if (!handle.IsValid()) {
        engine::LuaState* state = LuaCallHelper::state();
        if (!state) return false;
        handle = state->GetFunction(kFunction, false);
        if (!handle.IsFunction()) {
            handle = {};
            return false;
        }
    }
    // A failing call keeps the cached handle, so the next query tries the same function again.
    try {
        engine::ValueList results = handle.Call({engine::Value(id)});
        return !results.empty() && results[0].AsBool();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("BigAwardLuaQuery WaitsForDieAnimation: ") + kFunction +
                             " failed: " + e.what());
        return false;
    }
}

}  // namespace client
