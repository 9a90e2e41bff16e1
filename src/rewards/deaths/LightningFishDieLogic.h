#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// Moves an object straight toward a point, stretching a line behind it.
class LightningMove : public engine::Behaviour {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    float moveSpeed = 40;
    float fromtoMagnitude = 0;
    float maxDistanceDelta = 0;
    engine::Ref<engine::LineRenderer> lightningLineRenderer;
    std::function<void(engine::SceneObject*)> onMoveEnd;

    static LightningMove* Begin(engine::SceneObject* object, engine::LineRenderer* line,
                                const engine::Vector3& target);

protected:
    void Update() override;
};

// The lightning death: balls on the lightning fish and on every other
// victim, a line from the lightning fish to each, the electrocuted look;
// after 3 s the effects go, every victim dies and the panel counts the sum.
class LightningFishDieLogic : public SpecialMonsterDie {
public:
    static constexpr float kShowSeconds = 3;

    engine::Ref<engine::SceneObject> m_blackBall;
    engine::Ref<engine::LineRenderer> m_lineRender;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override;

protected:
    void OnDestroy() override;
    // The first lightning fish of the list comes to the front and is the own record.
    void PickOwnVictim() override;
    void CreateScoreUi() override;
    void ShowScore() override { ShowScoreThenDestroy(); }
    void Finish() override {}

private:
    void PlayStartParticle();
    void ChainLightning();
    engine::SceneObject* CreateBlackBall(const engine::Vector3& position);
    engine::LineRenderer* CreateLightningLine(const engine::Vector3& from, const engine::Vector3& to);
    void SetLine(engine::SceneObject* line, const engine::Vector3& from, const engine::Vector3& to);
    static engine::Routine FinishAfterDelay(LightningFishDieLogic* self);
};

}  // namespace client
