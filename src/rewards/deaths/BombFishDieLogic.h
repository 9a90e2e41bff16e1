#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

enum class BombDieState : std::int32_t {
    None = 0,
    WaitAttack = 1,
    ClientAttack = 2,
    ServerRespond = 3,
    WaitShowUi = 4,
    ShowUi = 5
};

// Spins the bomb fish in place, a turn of `angularvelocity` degrees per
// physics step; disabled, it goes.
class BombFishMove : public engine::Behaviour {
public:
    engine::Vector3 centerPoint;
    float angularvelocity = 0;

    static BombFishMove* StartSpin(engine::SceneObject* object, float angularVelocity);

protected:
    void FixedUpdate() override;
    void OnDisable() override;
};

// Swells the bomb fish in two curved pulses, then calls onScaleEnd;
// disabled, it goes.
class BombFishScale : public engine::Behaviour {
public:
    engine::Vector3 startScale;
    float sectionOneScale = 2;
    float sectionTwoScale = 4;
    float sectionOneDuration = 0.3f;
    float sectionTwoDuration = 0.3f;
    float bonusFactor = 0.9f;
    float sectionSpan = 0.3f;
    std::function<void()> onScaleEnd;
    std::int32_t curSection = 1;

    static BombFishScale* Begin(engine::SceneObject* object, float oneDuration, float oneScale,
                                float twoDuration, float twoScale, float span, float factor);
    // Plays the swell again from the current scale.
    void Replay();
    void Play();

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::TweenHandle tween_;
};

// The bomb death: the bomb fish spins inside its range, the local
// player's client reports the fish in range (net type -1), and the server's
// result (or, after 1 s, the client itself) swells and explodes it; the
// panel counts the gold 2 s after the blast.
class BombFishDieLogic : public SpecialMonsterDie {
public:
    static constexpr float kSpinDegrees = 4;
    static constexpr std::int32_t kNetType = -1;

    engine::Ref<engine::SceneObject> bombRange;
    BombDieState state = BombDieState::None;
    engine::Vector3 bombPosition;
    bool m_isWaitAttackFish = false;
    float attackWait = 0.1f;
    bool clientTimeoutArmed = false;
    float clientWaitTime = 1;
    float showUiWait = 2;
    float lifeLimit = 30;
    float lifeLeft = 30;
    bool serverResponded = false;
    engine::Ref<BombFishMove> spin;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override;
    void OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool flag) override;
    bool HasServerResult() const { return serverResponded; }
    bool exploded() const { return exploded_; }

protected:
    void Update() override;
    // The listed fish stop; the gold comes with the server's result.
    void CollectBonus() override;
    void CreateScoreUi() override;
    void ShowScore() override { ShowScoreThenDestroy(); }
    void Finish() override {}

private:
    void BombAttackFish();
    void Explode();
    void PlayExplosion();
    bool exploded_ = false;
    bool ending_ = false;
};

}  // namespace client
