#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CPath.h"
#include "fish/world/MonsterPool.h"
#include "fish/world/SignUiPool.h"
#include "fish/world/Victim.h"
#include "fish/world/ZQMonsterMgr.h"

namespace client {

class ArcadeMonsterCfgItem;
class AiPathMonsterUnit;
class MonsterUnit;
struct StoryFishInfo;

// The one fish manager of the game: builds fish units from configuration
// rows and model templates, recycles them through a pool per model
// template, keeps the registry current each frame, and turns kills into
// deaths and rewards, announcing it all with global events. Main thread only.
//
// Units leave the registry through pending removals, applied before and
// after each frame's walk, so a fish pooled during the walk (its own update
// included) leaves only after it.
class MonsterMgr : public ZQSystem::ZQMonsterMgr {
public:
    static constexpr unsigned kFishTagOffsetInClassic = 5;

    static MonsterMgr& instance();

    // Listens to "ICE_BUFF_FROZEN_STATE" and "ON_FISH_TARGET_REFRESH" (once).
    void Init();
    void Update() override;
    // Parks the unit (its recycle handler): disabled, its guid queued for
    // removal, its object inactive under the root far away, into the pool;
    // "ON_MONSTER_CACHE_POOL".
    void CacheMonster(std::int32_t templateId, ZQSystem::ZQMonsterUnit* unit) override;

    using ZQMonsterMgr::CreateMonster;
    using ZQMonsterMgr::KillMonster;

    // A fish of that kind on that path (-1: drawn from the row's range);
    // none after a logged failure. "ON_MONSTER_CREATE" on success.
    MonsterUnit* CreateMonster(std::int32_t guid, std::int32_t monsterId, std::int32_t pathId);
    // A fish of a story queue under `parent`, on the queue's path (around
    // it when the entry or the offset moves it); a path-and-tree unit when
    // `pathAndTree` is set.
    MonsterUnit* CreateStoryMonster(std::int32_t guid, CPathPtr path, engine::SceneObject* parent,
                                    const StoryFishInfo& fish, const engine::Vector3& offset,
                                    bool pathAndTree, std::int32_t unused = 0);
    // A fish flying out of a scatter death on a scatter path from `position`.
    MonsterUnit* CreateScatterMonster(std::int32_t guid, std::int32_t monsterId, std::int32_t pathType,
                                      float angle, float pathSpeed, float pathSize,
                                      const engine::Vector3& rotation, const engine::Vector3& position);
    // A summoned fish: not pooled, not registered, cannot be hit.
    MonsterUnit* CreateTherionCallMonster(std::int32_t monsterId, std::int32_t pathId);
    // A path-and-tree fish on a given path (previews).
    MonsterUnit* CreatePreviewMonster(std::int64_t guid, std::int32_t monsterId, CPathPtr path);

    // The fish dies for the chair, keeping the victim for its reward; an
    // unknown or dead fish's victim goes straight to the reward display.
    void KillMonster(std::int32_t guid, std::int32_t chair, const Victim& victim);
    void KillMonsters(const std::vector<Victim>& victims);
    void KillMonsterByVictim(const Victim& victim);
    // Every visible fish dies for the local chair, its victim at its world position.
    void KillAllMonstersInScreen();
    // The pool is cleared for a story wave: fish on screen hurry off, the
    // others leave at once.
    void CleanMonsterWhenStoryBegin();
    // The fish dies without a killer.
    void RemoveMonster(std::int64_t guid);
    // The fish leaves at once (no death, no event), into the pool.
    void RemoveDirect(std::int32_t guid);
    // The end of a death animation: "ON_MONSTER_DIE_ANI_DONE" and the reward
    // at the fish's place.
    void OnDeathAniDone(MonsterUnit* unit);
    // "ON_FISH_NET_RESULT" (net type, chair, factor, victims).
    void OnFishNet(std::int32_t netType, std::int32_t chair, std::int32_t factor,
                   const std::vector<Victim>& victims);
    // A fish that reached a black hole: its reward where it is, then it leaves.
    void OnMoveToBlackHoleDone(MonsterUnit* unit, Victim victim);

    // ---- Effects on the fish on the table
    // The special death of a net: every victim's bonus summed (shown or
    // not); victims in screen stop and turn to dying.
    std::int64_t OnSpecialFishDie(const std::vector<Victim>& victims);
    // Victims with a fish are drawn into the black hole at the centre; the
    // others' rewards show at once.
    void OnBlackHoleFishNet(const std::vector<Victim>& victims, const engine::Vector3& centre);
    void OnBlackHoleDispear(const std::vector<Victim>& victims);
    // A script table with tag, bonus and uid: the score over the fish, for
    // the chair of the soldier of that uid (logged and skipped without one).
    void OnOctopusBonus(const engine::Value& info);
    // Ice on one fish (nothing for an unknown guid).
    void SetMonsterFrozenState(std::int64_t guid, bool frozen);
    // The fish of the old guid becomes a fish of another kind under the new
    // guid. A guid in use, an unknown fish or an unknown kind change nothing.
    void MonsterTransfer(std::int32_t oldGuid, std::int32_t newId, std::int32_t newGuid, const std::string& text,
                         float value);

    // ---- Hit lookups
    // The units behind collider nodes, each once, in the order first met;
    // a unit is flagged as hit on its weak point when any of its nodes bears
    // the tag (none: never). A list holding kind kAllInScreenKind takes in
    // every fish in screen, then drops lightning fish.
    std::vector<MonsterUnit*> GetMonsterUnitListByColliderTransArray(const std::vector<engine::Transform*>& nodes,
                                                                     const std::string* weakPointTag);
    std::vector<MonsterUnit*> GetMonsterUnitArrayByColliderTransArray(const std::vector<engine::Transform*>& nodes) {
        return GetMonsterUnitListByColliderTransArray(nodes, nullptr);
    }
    static constexpr std::int32_t kAllInScreenKind = 10010;
    // Normal fish in screen, summed by bonus under the ceiling, until the
    // sum passes the target (random skipping drops each fish at even odds).
    // The fish chosen go into `out` when given.
    std::int32_t SelectFishListByScoreRange(std::int32_t target, std::int32_t ceiling, bool randomSkip,
                                            std::vector<MonsterUnit*>* out);

    // ---- Target marks: the kinds marked for the scripts' target and the
    // pool of mark objects.
    bool isSignFish(std::int32_t monsterId) const { return signFish_.count(monsterId) > 0; }
    // The kinds marked become exactly these; every fish re-checks its mark.
    void RefreshSignFish(const std::vector<std::int32_t>& ids);
    engine::SceneObject* GetSignPoolObj(engine::Transform* target) { return signPool_.Take(target); }
    void PushBackSignObj(engine::SceneObject* mark) { signPool_.Put(mark); }
    void ClearAllSignObj() override {
        signFish_.clear();
        signPool_.Clear();
    }
    SignUiPool& signPool() { return signPool_; }

    MonsterPool& pool() { return pool_; }
    size_t pendingRemovalCount() const { return pendingRemovals_.size(); }
    // The manager as new, its roots forgotten (tests).
    void ResetForTests();

private:
    MonsterMgr() = default;
    void OnIceBuffFrozenState(const engine::ValueList& args);
    void OnFishTargetRefresh(const engine::ValueList& args);
    // Ice on one unit: frozen only a Normal fish under its row's count.
    void Freeze(MonsterUnit& unit, bool frozen);
    void ApplyPendingRemovals();
    // The model under its two wrappers; a kind without a model gets an empty
    // object "monster_<id>".
    engine::SceneObject* BuildMonsterObject(const ArcadeMonsterCfgItem& row, bool alwaysModeRotate);
    // A new unit of type U on a new object, bound to it, owned by its runner.
    template <class U>
    U* BuildUnit(ArcadeMonsterCfgItem& row, engine::SceneObject* parent,
                 const engine::Vector3& localPosition);
    ZQSystem::ZQMonsterUnit* TakeFromPool(const ArcadeMonsterCfgItem& row);
    void RegisterColliders(ZQSystem::ZQMonsterUnit* unit);
    // A unit that failed while being made goes back to the pool quietly: it
    // was never on the table.
    void Park(std::int32_t templateId, ZQSystem::ZQMonsterUnit* unit);
    void ParkObject(std::int32_t templateId, ZQSystem::ZQMonsterUnit* unit);

    std::vector<std::int64_t> pendingRemovals_;
    std::vector<std::int64_t> updateGuids_;
    MonsterPool pool_;
    std::map<std::int32_t, std::int32_t> signFish_;
    SignUiPool signPool_;
    bool inited_ = false;
    bool updating_ = false;
};

}  // namespace client
