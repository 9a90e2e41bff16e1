/*
 * Runs the life that the special deaths share. ActFishDie records the result and then works
 * through the container, bonus, own victim and score panel, in that order because later steps use
 * what earlier ones stored. The death normally ends through DestroySelf; OnDestroy then drops the
 * container and reports to onDieLogicEnd, so that whoever tracks the death can forget its pointer.
 */
#include "rewards/deaths/SpecialMonsterDie.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client {

void SpecialMonsterDie::ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                                   const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    isOpponent = opponent;
    chairId = chair;
    victims = list;
    ownIndex = index;
    // An index outside the list leaves ownVictim as it was.
    if (index >= 0 && index < static_cast<std::int32_t>(victims.size())) ownVictim = victims[index];
    CreateContainer(worldRoot);
    CollectBonus();
    PickOwnVictim();
    CreateScoreUi();
}

void SpecialMonsterDie::OnNetResult(std::int32_t, const std::vector<Victim>&, bool) {}

void SpecialMonsterDie::CreateContainer(engine::SceneObject* worldRoot) {
    // A death started again keeps its one container and what it holds.
    if (container.Get()) return;
    auto* c = engine::SceneObject::Create("container", worldRoot);
    c->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    c->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    container = c;
}

void SpecialMonsterDie::CollectBonus() {
    // Adds to the sum, so a death started again while it still runs keeps the gold of its earlier
    // start.
    totalGold += MonsterMgr::instance().OnSpecialFishDie(victims);
}

MonsterUnit* SpecialMonsterDie::FishOf(std::int32_t guid) {
    auto* unit = dynamic_cast<MonsterUnit*>(MonsterMgr::instance().GetMonsterUnitByGuid(guid));
    // A unit without a transform counts as no fish, so callers may use selfTrans() on a non-null
    // result unchecked.
    return unit && unit->selfTrans() ? unit : nullptr;
}

engine::Vector3 SpecialMonsterDie::OwnFishPosition() const {
    MonsterUnit* fish = FishOf(ownVictim.tagId);
    return fish ? fish->selfTrans()->position() : OwnPosition();
}

void SpecialMonsterDie::PlaceUnderContainer(engine::SceneObject* effect, const engine::Vector3& at) {
    // Parent first: the world position and the local scale set below then hold under the
    // container.
    effect->SetParent(container.Get(), true);
    effect->transform().SetPosition(at);
    effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

std::vector<Victim> SpecialMonsterDie::NewVictims(const std::vector<Victim>& list) const {
    std::vector<Victim> out;
    auto known = [](const std::vector<Victim>& in, std::int32_t guid) {
        return std::any_of(in.begin(), in.end(), [&](const Victim& v) { return v.tagId == guid; });
    };
    // Checking out as well removes repeats inside the list: with 7 already a victim, 7, 9, 9
    // yields a single 9.
    for (const Victim& v : list)
        if (!known(victims, v.tagId) && !known(out, v.tagId)) out.push_back(v);
    return out;
}

void SpecialMonsterDie::ShowScore() {
    if (auto* ui = scoreUi.Get()) ui->ShowValue(totalGold);
}

void SpecialMonsterDie::ShowScoreThenDestroy() {
    SpecialDieUi* ui = scoreUi.Get();
    if (!ui) {
        DestroySelf();
        return;
    }
    // Set before ShowValue, which can end the panel within the call; set later, that end would be
    // missed and the death would stay.
    ui->onShowEnd = [this] { DestroySelf(); };
    ui->ShowValue(totalGold);
}

engine::SceneObject* SpecialMonsterDie::MakeFishUiRoot(bool asPanel) {
    engine::SceneObject* own = sceneObject();
    engine::SceneObject* root = nullptr;
    if (asPanel) {
        root = SpecialUiFactory::MakePanel(own, "fishUiRoot", engine::Vector3(0, 0, 0), false);
        auto* ownPanel = own->GetComponent<engine::UIPanel>();
        // The new panel takes over the death panel's depth, so the score is layered with the death
        // it belongs to.
        if (root && ownPanel) root->GetComponent<engine::UIPanel>()->depth = ownPanel->depth;
    } else {
        root = SpecialUiFactory::MakeWidget(own, "fishUiRoot", engine::Vector3(0, 0, 0),
                                            SpecialUiFactory::Pivot::Center, 0);
    }
    if (!root) GameLogger::LogError("SpecialMonsterDie: no fishUiRoot for the score panel of " + own->name());
    return root;
}

void SpecialMonsterDie::KillMonsters() {
    MonsterMgr::instance().KillMonsters(victims);
}

void SpecialMonsterDie::DestroySelf() {
    // Only the death's object waits for destroyDelay; the container and its effects go at once.
    engine::Destroy(sceneObject(), destroyDelay);
    DestroyContainer();
}

void SpecialMonsterDie::DestroyContainer() {
    if (auto* c = container.Get()) engine::Destroy(c);
    // Cleared so that the second call, from OnDestroy after DestroySelf, finds nothing left to
    // destroy.
    container = nullptr;
}

void SpecialMonsterDie::OnDestroy() {
    // The container hangs under the world root, not under this object, so it must also be dropped
    // when the death is destroyed without DestroySelf.
    DestroyContainer();
    if (onDieLogicEnd) {
        // Called once: the callback may let go of this death.
        auto end = std::move(onDieLogicEnd);
        onDieLogicEnd = nullptr;
        end(fishType, this);
    }
}

}  // namespace client
