/*
 * Shows a lightning chain between the victims and then settles the death from a delayed routine.
 * ActFishDie draws everything at once: PickOwnVictim fixes who stands at index 0, and
 * ChainLightning links that fish to the others and starts FinishAfterDelay. The first ball and the
 * first line double as templates for later copies. LightningMove is a separate component that
 * carries an object to a point and keeps a two-point line stretched behind it.
 */
#include "rewards/deaths/LightningFishDieLogic.h"

#include <algorithm>

#include "effects/audio/ZQAudioMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {
constexpr std::int32_t kBall = 61;
constexpr std::int32_t kLine = 62;
}  // namespace

LightningMove* LightningMove::Begin(engine::SceneObject* object, engine::LineRenderer* line,
                                    const engine::Vector3& target) {
    if (!object) return nullptr;
    auto* move = object->GetComponent<LightningMove>();
    if (!move) move = object->AddComponent<LightningMove>();
    move->from = object->transform().position();
    move->to = target;
    move->maxDistanceDelta = 0;
    move->fromtoMagnitude = (target - move->from).magnitude();
    move->lightningLineRenderer = line;
    move->SetEnabled(true);
    return move;
}

void LightningMove::Update() {
    maxDistanceDelta += engine::Time::deltaTime() * moveSpeed;
    const engine::Vector3 way = to - from;
    const float length = way.magnitude();
    // Clamped to the target, which also avoids dividing by a zero length. At speed 40 over a
    // distance of 10, frames of 0.1 s cover 4, then 8, and the third, at 12, lands exactly on the
    // target.
    const engine::Vector3 at =
        length <= maxDistanceDelta || length <= 0 ? to : from + way * (maxDistanceDelta / length);
    transform().SetPosition(at);
    if (auto* line = lightningLineRenderer.Get()) {
        line->SetPosition(0, from);
        line->SetPosition(1, at);
    }
    if (fromtoMagnitude <= maxDistanceDelta) {
        // Disabled before the callback, so onMoveEnd may call Begin on the same object without the
        // new move being switched off.
        SetEnabled(false);
        if (onMoveEnd) onMoveEnd(sceneObject());
    }
}

void LightningFishDieLogic::ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                                       const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    // Stopped here because PickOwnVictim takes victims.front(), which is undefined on an empty
    // list.
    if (list.empty()) {
        GameLogger::LogError("LightningFishDieLogic ActFishDie: no victims, the death ends");
        destroyDelay = 0;
        DestroySelf();
        return;
    }
    SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
    fishType = SpecialFishType::Fish_Lightning;
    PlayStartParticle();
    ChainLightning();
    for (const Victim& v : list)
        if (MonsterUnit* fish = FishOf(v.tagId)) fish->PlayLightAnim();
}

void LightningFishDieLogic::PickOwnVictim() {
    auto first = std::find_if(victims.begin(), victims.end(),
                              [](const Victim& v) { return ArcadeMonsterCfg::IsLightningFish(v.type); });
    // The chain treats index 0 as its source. If the lightning fish is third of A, B, L, the swap
    // gives L, B, A; if none is found, the first victim stays and acts as the source.
    if (first != victims.end() && first != victims.begin()) std::iter_swap(victims.begin(), first);
    ownVictim = victims.front();
}

void LightningFishDieLogic::CreateScoreUi() {
    scoreUi = MakeScoreUi<SpecialDieUi>(1002, 87, false, isOpponent);
    if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
}

void LightningFishDieLogic::PlayStartParticle() {
    GameLogger::Log("PlayStartParticle!!");
    engine::SceneObject* ball = ResourceManager::instance().InstantiateSceneObject(kBall);
    if (ball && container.Get()) {
        GameLogger::Log("Lighting find ok");
        PlaceUnderContainer(ball, OwnPosition());
    } else {
        if (ball) engine::Destroy(ball);
        GameLogger::Log("Lighting find Fail!");
    }
}

void LightningFishDieLogic::ChainLightning() {
    const engine::Vector3 start = OwnFishPosition();
    CreateBlackBall(start);
    // Starts at 1 because the source already has its ball. Three victims all present give three
    // balls and two lines here; one whose fish is gone is skipped but stays in victims.
    for (size_t i = 1; i < victims.size(); ++i) {
        MonsterUnit* fish = FishOf(victims[i].tagId);
        if (!fish) continue;
        const engine::Vector3 at = fish->selfTrans()->position();
        CreateBlackBall(at);
        CreateLightningLine(start, at);
    }
    // Started even if no line was drawn, since the kills and the score depend on it.
    StartRoutine(FinishAfterDelay(this));
}

engine::SceneObject* LightningFishDieLogic::CreateBlackBall(const engine::Vector3& position) {
    if (!m_blackBall.Get()) {
        engine::SceneObject* ball = ResourceManager::instance().InstantiateSceneObject(kBall);
        m_blackBall = ball;
        if (ball) {
            PlaceUnderContainer(ball, position);
            return ball;
        }
        GameLogger::LogError("CreateBlackBall m_blackBall is null.");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(m_blackBall.Get());
    PlaceUnderContainer(copy, position);
    return copy;
}

engine::LineRenderer* LightningFishDieLogic::CreateLightningLine(const engine::Vector3& from,
                                                                 const engine::Vector3& to) {
    if (!m_lineRender.Get()) {
        engine::SceneObject* obj = ResourceManager::instance().InstantiateSceneObject(kLine);
        auto* line = obj ? obj->GetComponent<engine::LineRenderer>() : nullptr;
        if (line) {
            // Played only with the first line, so a chain of many victims sounds once.
            ZQSystem::ZQAudioMgr::instance().PlaySound("sfx_fishskill_Electricity.ogg");
            m_lineRender = line;
            SetLine(obj, from, to);
            return line;
        }
        if (obj) engine::Destroy(obj);
        GameLogger::LogError("CreateLightningLine m_lineRender = null");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(m_lineRender->sceneObject());
    SetLine(copy, from, to);
    return copy->GetComponent<engine::LineRenderer>();
}

void LightningFishDieLogic::SetLine(engine::SceneObject* obj, const engine::Vector3& from,
                                    const engine::Vector3& to) {
    PlaceUnderContainer(obj, from);
    auto* line = obj->GetComponent<engine::LineRenderer>();
    // Replaces both points, as a copied line still holds the ends of the template.
    line->positions = {from, to};
}

engine::Routine LightningFishDieLogic::FinishAfterDelay(LightningFishDieLogic* self) {
    co_await engine::WaitForSeconds(kShowSeconds);
    self->DestroyContainer();
    self->KillMonsters();
    self->ShowScore();
}

void LightningFishDieLogic::OnDestroy() {
    SpecialMonsterDie::OnDestroy();
    // FinishAfterDelay holds a plain pointer to this object, so it must not resume after the
    // object is gone.
    StopAllRoutines();
}

}  // namespace client
