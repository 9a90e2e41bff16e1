#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "combat/Soldier.h"
#include "engine/core/Value.h"

namespace client {

// The seated players: the local player's soldier and the others at the
// table. FixedUpdatePerSecond runs on the per-second timer thread; the local
// soldier's avatar table is shared with the main thread under avatarLock().
// Everything else is main thread only.
class SoldierMgr {
public:
    static SoldierMgr& instance();

    // Registers the event handlers (once).
    void Init();
    // Once per frame: announces avatars whose time ran out. Harmless before Init.
    void Update();
    // From the per-second timer thread: counts down the local player's timed
    // avatars while the game connection is up.
    void FixedUpdatePerSecond();

    // The local player's soldier; its avatar table is guarded by avatarLock().
    Soldier& mySoldier() { return mySoldier_; }
    std::mutex& avatarLock() { return avatarMutex_; }
    // Avatar changes of the local player, taken under the avatar lock.
    void SelectAvatar(std::int32_t id);
    void SetMyAvatar(const Avatar& avatar);
    // My soldier's factor ("FACTOR_CHANGE").
    void SetFactor(std::int32_t factor) { mySoldier_.SetCurFactor(factor); }
    void RefreshMyAvatarLeftTimeByServer(std::int32_t avatarId, std::int32_t leftTime);

    // The local player's soldier for its chair, else the seated player of
    // that chair, else null.
    Soldier* GetSolderByChairID(std::int32_t chair);
    Soldier* GetSolderByUid(const std::string& uid);

    // Whether the game connection exists and is connected; the per-second
    // countdown runs only then. By default ClientNet's own test (safe from the
    // timer thread); tests put their own, and null brings the default back.
    using ConnectionCheck = std::function<bool()>;
    static void SetConnectionCheck(ConnectionCheck check);

private:
    void OnRelogin(const engine::ValueList& args);
    void OnSelfLeaveRoom(const engine::ValueList& args);
    void OnUpdateBossBuff(const engine::ValueList& args);
    void OnOtherPlayerFire(const engine::ValueList& args);

    Soldier mySoldier_;
    std::map<std::int32_t, Soldier> others_;
    std::mutex avatarMutex_;
    bool inited_ = false;
};

}  // namespace client
