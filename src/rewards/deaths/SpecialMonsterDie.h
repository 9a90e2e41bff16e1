#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/world/Victim.h"
#include "rewards/deaths/SpecialDieUi.h"
#include "rewards/deaths/SpecialFishType.h"

namespace client {

class MonsterUnit;

// A special fish's death: a component on its own panel object, started by
// ActFishDie with a fixed sequence of steps each death may override.
class SpecialMonsterDie : public engine::Behaviour {
public:
    using DieLogicEnd = std::function<void(SpecialFishType, SpecialMonsterDie*)>;

    engine::Ref<engine::SceneObject> container;
    engine::Ref<SpecialDieUi> scoreUi;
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
    // The won gold on the score panel, when there is one.
    virtual void ShowScore();
    virtual void Finish() { DestroySelf(); }
    virtual void KillMonsters();
    void DestroySelf();
    void DestroyContainer();
    // The score panel on a new "fishUiRoot" under the death's object (a
    // widget, or a panel at the death's own depth), set up at the own
    // record's place for its seat; none (logged) when it cannot be made.
    template <class Ui>
    Ui* MakeScoreUi(std::int32_t monsterId, std::int32_t templateId, bool asPanel, bool opponent) {
        engine::SceneObject* root = MakeFishUiRoot(asPanel);
        if (!root) return nullptr;
        Ui* ui = root->AddComponent<Ui>();
        ui->Setup(monsterId, templateId, OwnPosition(), opponent, ownVictim.chair_id);
        return ui;
    }
    engine::SceneObject* MakeFishUiRoot(bool asPanel);
    // The gold on the panel, the death ending with the count; at once
    // without a panel.
    void ShowScoreThenDestroy();
    // Where the own record says the special fish died.
    engine::Vector3 OwnPosition() const { return {ownVictim.x, ownVictim.y, ownVictim.z}; }
    // Where the special fish is now, or else where its record says.
    engine::Vector3 OwnFishPosition() const;
    // The live fish of a guid on the table, or none.
    static MonsterUnit* FishOf(std::int32_t guid);
    // An effect under the container at a world position, scale 1.
    void PlaceUnderContainer(engine::SceneObject* effect, const engine::Vector3& at);
    // The records of the list not yet among the victims, each once.
    std::vector<Victim> NewVictims(const std::vector<Victim>& list) const;
};

}  // namespace client
