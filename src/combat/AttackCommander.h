#pragma once

#include <cstdint>

#include "engine/core/Value.h"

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
    bool bossBuffActive() const { return bossBuffActive_; }

private:
    void OnReqMakeBullet(const engine::ValueList& args);
    void OnSelfLeaveRoom(const engine::ValueList& args);
    void OnUpdateBossBuff(const engine::ValueList& args);

    bool inited_ = false;
    bool bossBuffActive_ = false;
};

}  // namespace client
