#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {
struct Victim;
class BaseBullet;
class MonsterUnit;
}  // namespace client

namespace client {

// Turns fire requests into bullets and bullet hits into reports.
class AttackCommander {
public:
    static AttackCommander& instance();

    // Listens to "REQ_MAKE_BULLET", "SELF_LEAVE_ROOM" and "ON_UPDATE_BOSS_BUFF".
    void Init();
    // The bullets of that chair still in flight (from the bullet registry).
    std::int32_t GetFlyingBulletCnt(std::int32_t chair) const;
    // The same for the local player's chair.
    std::int32_t GetMyFlyingBulletCnt() const;
    // A bullet that has ended goes back to the bullet manager's pool.
    void CacheBullet(BaseBullet* bullet);
    bool bossBuffActive() const { return bossBuffActive_; }

    // The reward of one killed fish at the victim's position. The score,
    // coins and award are not shown yet: the call is logged.
    void KillMonster(const Victim& victim);
    // One net's fish for the server, into the fire-net cache.
    void SendFishNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                     std::int32_t fireId);
    // The score number alone; logged.
    void ShowScoreNum(const engine::Vector3& position, std::int32_t fishType, std::int32_t chair,
                      std::int64_t bonus);

private:
    void OnReqMakeBullet(const engine::ValueList& args);
    void OnSelfLeaveRoom(const engine::ValueList& args);
    void OnUpdateBossBuff(const engine::ValueList& args);

    bool inited_ = false;
    bool bossBuffActive_ = false;
};

}  // namespace client
