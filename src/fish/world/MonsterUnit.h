#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector3.h"
#include "fish/paths/CPath.h"
#include "fish/world/Victim.h"
#include "fish/world/ZQMonsterUnit.h"

namespace client {

// The life state of a fish.
enum class MonsterState : std::int32_t { Normal = 0, ToDead = 1, Dead = 2 };

class MonsterUnit;
// Called when a fish leaves (the story queue's hook), with the values given with it.
using MonsterMoveDoneHandler = std::function<void(MonsterUnit*, const engine::ValueList&)>;

// The fish on the table: a unit with the game's controllers, a life state,
// hit playback, a timed disappearance at its path's end, its death and its
// hand-back to the manager's pool. Main thread only.
class MonsterUnit : public ZQSystem::ZQMonsterUnit {
public:
    MonsterUnit();
    ~MonsterUnit() override;

    // The base, then the row's scale and body size.
    void SetMonsterGo(engine::SceneObject* go, IMonsterCfg* cfg) override;
    // Controllers on; Normal; no hits, no disappearance, not frozen; the
    // born effect; the target mark.
    void Enable() override;
    // Controllers off; no disappearance or move-done handler; Dead.
    void Disable() override;
    // A unit's object is never destroyed one by one.
    void Destroy() override {}
    void OnUpdate() override;
    void OnMoveDone() override;
    // The mark, the move-done handler, then the recycle handler (the pool).
    void OnDispear() override;
    void OnDeathAniDone() override;
    void OnMoveToBlackHoleDone(const engine::ValueList& values) override;
    // As the base, without the tree variable "UI_ROOT".
    void CreateUiRoot(engine::Transform* parent) override;
    bool SetPath(const std::string& path) override;
    void DrawDebug() override;

    void PlayHted(const engine::Vector3& direction);
    void PlayHited(const engine::Vector3& direction);
    void PlayLightAnim();
    void AddHitedCnt(std::int32_t chair);
    std::int32_t GetHitedCnt(std::int32_t chair) const;
    // Stops (true) or restarts (false) the fish through its speed factor.
    void DisableMovement(bool disable);
    void DisableCollider();
    void ToDead();
    bool IsNormalState() const { return monsterState == MonsterState::Normal; }
    // Dies for the chair (-1: removed without a killer). A second death only
    // logs its warning.
    void Die(std::int32_t chair);
    void SetMoveDoneHandler(MonsterMoveDoneHandler handler, engine::ValueList values);
    void SetRecycleHandler(std::function<void(std::int32_t, MonsterUnit*)> handler);
    void ProcessBornEffect();
    bool SetAIAndPath(const std::string& treeName, const std::string& path);
    virtual bool SetWithCPath(const std::string& treeName, CPathPtr path);
    bool SetWithCPath(const std::string& treeName, CPathPtr path, const engine::Vector3& position,
                      const engine::Vector3& offset, float scaleFactor);
    // Becomes a fish of another kind under another guid; an unknown kind
    // logs and changes nothing.
    void MonsterTransfer(std::int32_t newId, std::int32_t newGuid, const std::string& text, float value);
    void CheckIfSigned();
    void PushBackSignUi();

    std::int32_t bodySize = 1;
    std::int32_t pathId = 0;
    std::int32_t prefabId = 0;
    MonsterState monsterState = MonsterState::Normal;
    engine::Vector3 HitedBulletDir;
    Victim cacheVictim;
    std::int32_t Frozen = 0;
    bool isHitWeakPoint = false;

    bool disappearing() const { return disappearing_; }
    float disappearTimeLeft() const { return disappearTimeLeft_; }
    engine::SceneObject* signMark() const { return signMark_.Get(); }

private:
    void PlayHit(const engine::Vector3& direction, bool forced);

    engine::Ref<engine::SceneObject> signMark_;
    std::map<std::int32_t, std::int32_t> hitCounts_;
    std::function<void(std::int32_t, MonsterUnit*)> recycle_;
    MonsterMoveDoneHandler moveDone_;
    engine::ValueList moveDoneValues_;
    bool disappearing_ = false;
    float disappearTimeLeft_ = 0;
};

}  // namespace client
