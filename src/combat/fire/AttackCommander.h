#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

struct Victim;
struct WeaponCfgItem;
class WeaponResCfgItem;
class MonsterUnit;
class AttackCommander;
class BaseBullet;

// What one bullet's hit needs to know of its shot.
struct ShotContext {
    std::int32_t chairId = -1;
    std::int32_t factor = 1;
    const WeaponCfgItem* weapon = nullptr;
    const WeaponResCfgItem* res = nullptr;
    std::int32_t net_type = 1;
    AttackCommander* commander = nullptr;
};

// Turns fire requests into bullets, a bullet's hit into its net, sound and
// hit marks and (for the local seat) a fish-net report, skill hits into
// reports of their own, and kills into their rewards: score, coin flight,
// big award and drops. Main thread only.
class AttackCommander {
public:
    static constexpr const char* kNetSound = "sfx_net_renyu_2.ogg";

    static AttackCommander& instance();

    // Readies the bullet manager; listens to "REQ_MAKE_BULLET",
    // "SELF_LEAVE_ROOM" and "ON_UPDATE_BOSS_BUFF".
    void Init();

    // One bullet of the weapon row's attack type (0 normal, 1 laser; any
    // other makes nothing).
    void DoAttack(const engine::Vector3& start, const engine::Vector3& target, float angle,
                  std::int32_t chair, std::int32_t factor, const WeaponCfgItem* weapon,
                  const WeaponResCfgItem* res, std::int32_t netType, std::int64_t targetGuid,
                  std::int32_t fireId);

    // A normal bullet's hit: its net effect where the bullet is, then the
    // common hit handling.
    void OnNormalHit(const ShotContext& shot, engine::Transform* bullet, std::int32_t fireId,
                     const std::vector<engine::Transform*>& colliders);
    // The common hit handling; an empty list is a bullet that touched no fish.
    void OnCommonHit(const ShotContext& shot, engine::Transform* bullet, std::int32_t fireId,
                     const std::vector<engine::Transform*>& colliders);
    // Fish king people and lightning fish's extra victims join the list
    // (only the entries present at the start are looked at).
    void ExtendHitList(std::vector<MonsterUnit*>& units, std::int32_t chair);
    // A skill's hit, reported at once in one "fish_net" (count 1, no fire
    // ids), even with no victim left.
    void OnSkillHited(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units);
    // One net of the local seat into the fish-net cache.
    void SendFishNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                     std::int32_t fireId);

    // The reward of one killed fish at the victim's position.
    void KillMonster(const Victim& victim);
    void ShowAward(const engine::Vector3& position, std::int32_t fishType, std::int32_t chair,
                   std::int64_t bonus, std::int32_t factor, std::int32_t netType);
    // The score number alone.
    void ShowScoreNum(const engine::Vector3& position, std::int32_t fishType, std::int32_t chair,
                      std::int64_t bonus);
    // The point on the main camera's plane at screen depth 2.
    static engine::Vector3 StandardZ(const engine::Vector3& world);

    // A bullet that has ended goes back to the bullet manager's pool.
    void CacheBullet(BaseBullet* bullet);
    // The bullets of that chair still in flight (from the bullet registry).
    std::int32_t GetFlyingBulletCnt(std::int32_t chair) const;
    // The same for the local player's chair.
    std::int32_t GetMyFlyingBulletCnt() const;

    void EnableAwardEffect(bool on) { awardEffectEnabled_ = on; }
    void SetHitPointTag(std::string tag) { hitPointTag_ = std::move(tag); }
    bool bossBuffActive() const { return bossBuffActive_; }
    bool awardEffectEnabled() const { return awardEffectEnabled_; }
    const std::optional<std::string>& hitPointTag() const { return hitPointTag_; }
    // As at creation (tests).
    void ResetForTests();

private:
    void OnReqMakeBullet(const engine::ValueList& args);
    void OnSelfLeaveRoom(const engine::ValueList& args);
    void OnUpdateBossBuff(const engine::ValueList& args);
    void ShowScore(const engine::Vector3& p, std::int32_t chair, std::int64_t bonus, std::int32_t rowBonus);
    bool IsJiangQuanFish(std::int32_t fishType) const;

    bool inited_ = false;
    bool bossBuffActive_ = false;
    bool awardEffectEnabled_ = true;
    std::optional<std::string> hitPointTag_;
};

}  // namespace client
