#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "combat/fire/Soldier.h"
#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"

namespace client {

struct WeaponCfgItem;

// The seated players: the local player's soldier and the others at the
// table. The fire buttons become shots of the local player under a limit of
// kMaxFlyingBullets. FixedUpdatePerSecond runs on the per-second timer
// thread; the local soldier's avatar table is shared with the main thread
// under avatarLock(). Everything else is main thread only.
class SoldierMgr {
public:
    static constexpr std::int32_t kMaxFlyingBullets = 15;
    enum FireStyle : std::int32_t { Normal = 0, PressUp = 1 };

    static SoldierMgr& instance();

    // Loads the avatar and weapon tables and registers the handlers.
    void Init();
    // Once per frame: my soldier's weapon, then announces avatars whose time
    // ran out. Harmless before Init.
    void Update();
    // From the per-second timer thread: counts down the local player's timed
    // avatars while the game connection is up.
    void FixedUpdatePerSecond();

    // The local player's soldier; its avatar table is guarded by avatarLock().
    Soldier& mySoldier() { return mySoldier_; }
    std::mutex& avatarLock() { return avatarMutex_; }

    bool MyFire();
    bool MyCanFire();
    void SetFireStyle(std::int32_t style) { fireStyle_ = style; }
    std::int32_t fireStyle() const { return fireStyle_; }
    void SelectAvatar(std::int32_t id);
    void SetMyAvatar(const Avatar& avatar);
    // My soldier's factor ("FACTOR_CHANGE").
    void SetFactor(std::int32_t factor) { mySoldier_.SetCurFactor(factor); }
    std::int32_t GetMyCurAvatarId() const { return mySoldier_.curAvatarId(); }
    std::int32_t GetMySoldierState() const { return mySoldier_.GetSoldierState(); }
    Avatar* GetMyAvatarData(std::int32_t id) { return mySoldier_.GetAvatar(id); }
    void ShowMyCurWeapon() { mySoldier_.ShowCurWeapon(); }
    void MyStartSkill(std::int32_t skillId) { mySoldier_.StartSkill(skillId); }
    void CreateMatchSkill(std::int32_t skillId, std::int32_t netType, std::int32_t bulletType) {
        mySoldier_.CreateMatchSkill(skillId, netType, bulletType);
    }
    void RefreshMyAvatarLeftTimeByServer(std::int32_t avatarId, std::int32_t leftTime);

    // Seats another player at the chair, replacing whoever sat there.
    void OtherSoldierCome(const std::string& uid, const std::string& openId, std::int32_t chairId,
                          const std::string& nickName, std::int32_t avatarId, std::int32_t factor,
                          const std::string& pic, std::int32_t picBg, std::int32_t nobleLv,
                          const std::string& gender, std::int32_t dmode, std::int32_t dmodeEnergy);
    void OtherPlayerStartSkill(std::int32_t chairId, std::int32_t skillId);
    void OhterPlayerCreateMatchSkill(std::int32_t chairId, std::int32_t skillId, std::int32_t netType,
                                     std::int32_t bulletType);
    const WeaponCfgItem* GetOtherPlayerCurWpCfgItem(std::int32_t chairId, std::int32_t factor);
    std::int32_t GetSoldierState(std::int32_t chairId);
    void SetSoldierState(std::int32_t chairId, std::int32_t state);
    void Reset(std::int32_t chairId);

    // The local player's soldier for its chair, else the seated player of
    // that chair, else null.
    Soldier* GetSolderByChairID(std::int32_t chair);
    Soldier* GetSolderByUid(const std::string& uid);
    // The other players' soldier of that chair, or null.
    Soldier* GetOtherSoldier(std::int32_t chair);

    // The get_avatar_info answer: my avatars and the selected one.
    void OnGetAvatarInfo(const SpObjectPtr& reply);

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
    void OnButtonDown(const engine::ValueList& args);
    void OnButtonUp(const engine::ValueList& args);

    Soldier mySoldier_;
    std::map<std::int32_t, Soldier> others_;
    std::mutex avatarMutex_;
    std::int32_t fireStyle_ = Normal;
    bool inited_ = false;
};

}  // namespace client
