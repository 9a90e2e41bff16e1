/*
 * Starts the death that fits a special fish and routes later server results to the deaths still
 * running. RegisterLogicFun has to make the roots first; without the UI root the victims are
 * killed at once. Black hole and ice deaths are tracked one per type and bombs in a list, all as
 * bare pointers that RemoveDie takes out when a death reports its end. Net results first pass
 * through NotYetTaken, which remembers recent guids so that a fish is not handed on twice.
 */
#include "rewards/deaths/SpecialMonsterDieLogic.h"

#include <algorithm>

#include "combat/table/SeatManager.h"
#include "effects/scene/ShakeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"
#include "rewards/deaths/BlackHoleFishDieLogic.h"
#include "rewards/deaths/BombFishDieLogic.h"
#include "rewards/deaths/IceFisDieLogic.h"
#include "rewards/deaths/LightningFishDieLogic.h"
#include "rewards/deaths/NengLiangFishDieLogic.h"
#include "rewards/deaths/ScatteringFishDieLogic.h"
#include "rewards/deaths/SpecialMonsterDie.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client {

SpecialMonsterDieLogic& SpecialMonsterDieLogic::instance() {
    static SpecialMonsterDieLogic s;
    return s;
}

void SpecialMonsterDieLogic::RegisterLogicFun(engine::SceneObject* uiParent) {
    if (!uiParent) {
        GameLogger::LogError(
            "SpecialMonsterDieLogic RegisterLogicFun: no UI parent, special fish die at once");
        return;
    }
    // The world root has no parent and an identity transform, so a container at local zero sits at
    // the world origin. The death panels go under the separate UI root.
    auto* world = engine::SceneObject::Create("SpContainter");
    world->transform().SetPosition(engine::Vector3(0, 0, 0));
    world->transform().SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    world->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    worldRoot_ = world;
    uiRoot_ = SpecialUiFactory::MakePanel(uiParent, "SpFishDieMg", engine::Vector3(0, 0, 0), true);
}

void SpecialMonsterDieLogic::CancelLogicFun() {
    // The maps are not cleared here: a tracked death leaves them through its end callback when it
    // is destroyed.
    if (auto* r = uiRoot_.Get()) engine::Destroy(r);
    if (auto* r = worldRoot_.Get()) engine::Destroy(r);
    uiRoot_ = nullptr;
    worldRoot_ = nullptr;
    ShakeCamera::instance()->Stop();
}

void SpecialMonsterDieLogic::PlayerLeave() {
    // Only the UI root goes. From then on ActSpecialFishDie kills its victims at once, until
    // RegisterLogicFun makes a new root.
    if (auto* r = uiRoot_.Get()) engine::Destroy(r);
    uiRoot_ = nullptr;
}

void SpecialMonsterDieLogic::KillNow(const std::vector<Victim>& victims) {
    MonsterMgr::instance().KillMonsters(victims);
}

template <class D>
D* SpecialMonsterDieLogic::MakeDie(const char* name) {
    engine::SceneObject* obj =
        SpecialUiFactory::MakePanel(uiRoot_.Get(), name, engine::Vector3(0, 0, 0), true);
    // Null tells the caller to take the fallback that kills the victims without a show.
    if (!obj) return nullptr;
    GameLogger::Log(std::string("SpecialMonsterDieLogic: ") + name + " made under SpFishDieMg");
    return obj->AddComponent<D>();
}

bool SpecialMonsterDieLogic::ActSpecialFishDie(std::int32_t chair, std::int32_t type,
                                               const engine::Value& value, bool isOpponent,
                                               std::int32_t ownIndex) {
    auto list = Victim::ListFromValue(value);
    if (!list || list->empty()) {
        GameLogger::LogError("SpecialMonsterDieLogic ActSpecialFishDie: no victims (type " +
                             std::to_string(type) + "), nothing dies");
        return false;
    }
    // Checked before the cast, so the overload below only gets values inside the type range from
    // here.
    if (type < 0 || type >= kSpecialFishTypeCount) {
        GameLogger::LogError("SpecialMonsterDieLogic ActSpecialFishDie: unknown type " +
                             std::to_string(type) + ", the fish die at once");
        KillNow(*list);
        return false;
    }
    return ActSpecialFishDie(chair, static_cast<SpecialFishType>(type), *list, isOpponent, ownIndex);
}

bool SpecialMonsterDieLogic::ActSpecialFishDie(std::int32_t chair, SpecialFishType type,
                                               const std::vector<Victim>& victims, bool isOpponent,
                                               std::int32_t ownIndex) {
    GameLogger::LogYellow("SpecialMonsterDieLogic.ActSpecialFishDie Begin");
    // True is returned only when a death was started. False does not tell whether the fish are
    // dead: this path kills them, while a type without a death leaves them untouched.
    if (!uiRoot_.Get()) {
        KillNow(victims);
        return false;
    }
    using T = SpecialFishType;
    // Must list the same types as the switch below; a type added only there would return before
    // reaching it.
    const bool makesDeath = type == T::Fish_Scattering || type == T::Fish_Lightning || type == T::Fish_Ice ||
                            type == T::Fish_HeiDong || type == T::Fish_Bomb || type == T::Fish_NengLiang;
    if (!makesDeath) return false;
    if (ownIndex < 0 || ownIndex >= static_cast<std::int32_t>(victims.size())) {
        // Without its own record the death has nothing to start from.
        GameLogger::LogError("SpecialMonsterDieLogic ActSpecialFishDie: own index " +
                             std::to_string(ownIndex) + " outside " + std::to_string(victims.size()) +
                             " victims, the fish die at once");
        KillNow(victims);
        return false;
    }
    engine::SceneObject* world = worldRoot_.Get();
    auto remove = [this](SpecialFishType t, SpecialMonsterDie* d) { RemoveDie(t, d); };
    SpecialMonsterDie* die = nullptr;
    switch (type) {
        case T::Fish_HeiDong:
            // One black hole runs at a time; the victims of a second one die without a show, and
            // the running hole is not told.
            if (singleDies_.contains(type)) {
                KillNow(victims);
                return false;
            }
            die = MakeDie<BlackHoleFishDieLogic>("HeiDongFishDie");
            if (!die) break;
            die->ActFishDie(world, chair, victims, isOpponent, ownIndex);
            // Needed for the tracked deaths: without the callback the map would keep a pointer to
            // a destroyed object.
            die->onDieLogicEnd = remove;
            singleDies_[type] = die;
            return true;
        case T::Fish_Bomb:
            die = MakeDie<BombFishDieLogic>("BombFishDie");
            if (!die) break;
            die->ActFishDie(world, chair, victims, isOpponent, ownIndex);
            die->onDieLogicEnd = remove;
            // Several bombs may run together. They are appended, so the list stays in starting
            // order and the oldest waiting bomb is answered first.
            bombDies_[type].push_back(die);
            return true;
        case T::Fish_Ice: {
            auto it = singleDies_.find(type);
            // A second ice fish starts the running death again instead of making another, so the
            // callback and the map entry are set only on creation.
            if (it != singleDies_.end()) {
                die = it->second;
            } else {
                die = MakeDie<IceFisDieLogic>("IceFisDie");
                if (!die) break;
                die->onDieLogicEnd = remove;
                singleDies_[type] = die;
            }
            die->ActFishDie(world, chair, victims, isOpponent, ownIndex);
            return true;
        }
        // This death and the two below are not tracked: they get no end callback, and net results
        // do not reach them.
        case T::Fish_Scattering:
            die = MakeDie<ScatteringFishDieLogic>("ScatteringFishDie");
            break;
        case T::Fish_Lightning:
            GameLogger::Log("ActSpecialFishDie LightingFish!!");
            die = MakeDie<LightningFishDieLogic>("LightningFish");
            break;
        case T::Fish_NengLiang:
            // For an opponent's fish no death is made and the victims are left as they are.
            if (isOpponent) return false;
            die = MakeDie<NengLiangFishDieLogic>("NengLiangFishDie");
            break;
        default:
            return false;
    }
    if (die) {
        die->ActFishDie(world, chair, victims, isOpponent, ownIndex);
        return true;
    }
    // Reached when MakeDie gave nothing, from whichever case broke out of the switch.
    GameLogger::LogError("SpecialMonsterDieLogic ActSpecialFishDie: no death object, the fish die at once");
    KillNow(victims);
    return false;
}

void SpecialMonsterDieLogic::ActNetSpecialFishDie(std::int32_t netType, const engine::Value& value,
                                                  bool flag) {
    auto list = Victim::ListFromValue(value);
    // Unlike at the start of a death, an empty list is accepted: it can still be the answer a bomb
    // is waiting for.
    if (!list) {
        GameLogger::LogError("SpecialMonsterDieLogic ActNetSpecialFishDie: not a list of victims (net type " +
                             std::to_string(netType) + "), nothing dies");
        return;
    }
    ActNetSpecialFishDie(netType, *list, flag);
}

std::vector<Victim> SpecialMonsterDieLogic::NotYetTaken(std::int32_t netType, const std::vector<Victim>& victims) {
    std::vector<Victim> out;
    for (const Victim& v : victims) {
        const char* why = nullptr;
        // A guid is recorded as soon as it passes, so a repeat within the same list is dropped
        // too: 12, 12 yields one record.
        if (takenSet_.contains(v.tagId)) {
            why = "an earlier result took it";
        } else {
            auto* unit = dynamic_cast<MonsterUnit*>(MonsterMgr::instance().GetMonsterUnitByGuid(v.tagId));
            // A guid with no unit on the table passes; only a unit found in the Dead state is
            // dropped.
            if (unit && unit->monsterState == MonsterState::Dead) why = "it is dead already";
        }
        if (why) {
            GameLogger::Log("SpecialMonsterDieLogic ActNetSpecialFishDie: net type " + std::to_string(netType) +
                            " fish " + std::to_string(v.tagId) + " dropped, " + why);
            continue;
        }
        out.push_back(v);
        taken_.push_back(v.tagId);
        takenSet_.insert(v.tagId);
        // The queue keeps the order and the set answers lookups, so both must change together.
        // Past kTakenKept the oldest guid is forgotten and could be taken again.
        if (taken_.size() > kTakenKept) {
            takenSet_.erase(taken_.front());
            taken_.pop_front();
        }
    }
    return out;
}

void SpecialMonsterDieLogic::ActNetSpecialFishDie(std::int32_t netType, const std::vector<Victim>& all,
                                                  bool flag) {
    // Other net types leave before the filter, so their guids are not marked as taken.
    if (netType != -4 && netType != -1) return;
    const std::vector<Victim> victims = NotYetTaken(netType, all);
    if (netType == -4) {
        auto it = singleDies_.find(SpecialFishType::Fish_HeiDong);
        if (it == singleDies_.end())
            KillNow(victims);
        else
            it->second->OnNetResult(netType, victims, flag);
    } else if (netType == -1) {
        // One result answers one bomb: the first still waiting gets it, so
        // its fish die and pay once; with none waiting they die at once.
        for (SpecialMonsterDie* d : BombDies()) {
            // The cast relies on bombDies_ being filled only by the Fish_Bomb case, which stores
            // BombFishDieLogic objects.
            auto* bomb = static_cast<BombFishDieLogic*>(d);
            if (bomb->HasServerResult()) continue;
            bomb->OnNetResult(netType, victims, flag);
            // Leaving right after the call also means the loop does not go on over a list that the
            // bomb's end may have changed.
            return;
        }
        KillNow(victims);
    }
}

void SpecialMonsterDieLogic::FadeBlackHole(const std::string& uid, std::int64_t score) {
    // The total is stored first, whether or not a hole is running or belongs to this player.
    blackHoleTotals_.push_back({uid, score});
    auto it = singleDies_.find(SpecialFishType::Fish_HeiDong);
    if (it == singleDies_.end()) return;
    // Another player's settlement does not close this player's hole.
    auto* hole = static_cast<BlackHoleFishDieLogic*>(it->second);
    auto seated = SeatManager::instance().GetUidByChairId(hole->chairId);
    // A chair with no known uid does not block the settlement; only a different uid does.
    if (seated && *seated != uid) return;
    hole->OnSettle(uid, score);
}

SpecialMonsterDie* SpecialMonsterDieLogic::SingleDie(SpecialFishType type) const {
    auto it = singleDies_.find(type);
    return it == singleDies_.end() ? nullptr : it->second;
}

const std::vector<SpecialMonsterDie*>& SpecialMonsterDieLogic::BombDies() const {
    // Lets the function return a reference when no bomb was ever stored. Otherwise the caller gets
    // the live list, which RemoveDie shrinks.
    static const std::vector<SpecialMonsterDie*> kNone;
    auto it = bombDies_.find(SpecialFishType::Fish_Bomb);
    return it == bombDies_.end() ? kNone : it->second;
}

void SpecialMonsterDieLogic::RemoveDie(SpecialFishType type, SpecialMonsterDie* die) {
    auto single = singleDies_.find(type);
    // Comparing the pointer protects a newer death stored under the same type. The type passed in
    // is the death's own fishType, so it must equal the key the death was stored under, or the
    // entry stays.
    if (single != singleDies_.end() && single->second == die) singleDies_.erase(single);
    auto bombs = bombDies_.find(type);
    if (bombs != bombDies_.end()) std::erase(bombs->second, die);
}

void SpecialMonsterDieLogic::ResetForTests() {
    // The roots go first, while the maps still hold their entries, so end callbacks set off by
    // this find consistent state; the clearing below then removes what is left.
    if (auto* r = uiRoot_.Get()) engine::DestroyImmediate(r);
    if (auto* r = worldRoot_.Get()) engine::DestroyImmediate(r);
    uiRoot_ = nullptr;
    worldRoot_ = nullptr;
    singleDies_.clear();
    bombDies_.clear();
    blackHoleTotals_.clear();
    taken_.clear();
    takenSet_.clear();
}

}  // namespace client
