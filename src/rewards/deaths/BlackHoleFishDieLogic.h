#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// Moves an object into a point while turning it about the point; disabled,
// it goes.
class BlackHoleFishMove : public engine::Behaviour {
public:
    engine::Vector3 fromPos;
    engine::Vector3 toPos;
    float moveSpeed = 0.09f;
    float rotateSpeed = 5;  // degrees per frame
    bool canMove = false;
    float passTime = 0;
    std::function<void(engine::SceneObject*)> onMoveEnd;

    static BlackHoleFishMove* StartMove(engine::SceneObject* object, const engine::Vector3& target,
                                        float moveSpeed, float rotateSpeed);

protected:
    void Update() override;
    void OnDisable() override;
};

// The black-hole death: a hole opens where the fish died and, for 10 s,
// the shooter's client reports the fish in its range twice a second (net
// type -4); the server's results draw fish in, and its settlement closes
// the hole and shows the settled gold. Without a settlement the client
// closes it 15 s after it opened, showing nothing.
class BlackHoleFishDieLogic : public SpecialMonsterDie {
public:
    static constexpr float kAttackInterval = 0.5f;
    static constexpr std::int32_t kNetType = -4;

    engine::Ref<engine::SceneObject> hole;
    engine::Vector3 holePosition;
    bool isAttacking = false;
    float attackTimeLeft = 10;
    float pulseTimer = 0.48f;
    std::int32_t pulseCount = 0;
    float clientWaitTime = 15;
    bool m_isCanClientDestroyWaitTime = false;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override;
    void OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool flag) override;
    // The server's settlement: the hole closes and the panel counts the score.
    void OnSettle(const std::string& uid, std::int64_t score);

protected:
    void Update() override;
    // The hole's fish come from the server; the special fish is its own.
    void PickOwnVictim() override { victims.clear(); }
    void CreateScoreUi() override;
    // The fish still on their way in are told the hole is gone.
    void KillMonsters() override;

private:
    void Pulse(float dt);
    bool settled_ = false;
};

}  // namespace client
