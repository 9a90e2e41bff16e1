#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/world/Victim.h"
#include "rewards/deaths/SpecialFishType.h"

namespace client {

// A special fish's death: a component on its own panel object, started by
// ActFishDie with a fixed sequence of steps each death may override.
class SpecialMonsterDie : public engine::Behaviour {
public:
    using DieLogicEnd = std::function<void(SpecialFishType, SpecialMonsterDie*)>;

    engine::Ref<engine::SceneObject> container;
    std::int32_t chairId = 0;
    std::vector<Victim> victims;
    std::int32_t ownIndex = 0;
    Victim ownVictim;
    bool isOpponent = false;
    std::int64_t totalGold = 0;
    float destroyDelay = 0.5f;
    SpecialFishType fishType = SpecialFishType::Fish_None;
    DieLogicEnd onDieLogicEnd;

    // The base sequence: the record, the container, the bonus, the own
    // victim, the score panel. The caller has checked the own index.
    virtual void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                            const std::vector<Victim>& list, bool opponent, std::int32_t index);
    virtual void OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool flag);

protected:
    void OnDestroy() override;
    virtual void CreateContainer(engine::SceneObject* worldRoot);
    virtual void PickOwnVictim() {}
    virtual void CollectBonus();
    virtual void CreateScoreUi() {}
    virtual void ShowScore() {}
    virtual void Finish() { DestroySelf(); }
    virtual void KillMonsters();
    void DestroySelf();
    void DestroyContainer();
};

// A death without a show of its own yet: its fish die at once and it goes.
template <SpecialFishType kType>
class KillAtOnceDie : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = kType;
        KillMonsters();
        DestroySelf();
    }
};

}  // namespace client
