/*
 * Keeps my soldier and the other players at the table, and feeds them from server replies, game
 * events and the clock. Avatar changes are made under avatarMutex_, while weapon picks, events and
 * script calls happen after it is released, since those may come back into this class. My soldier
 * is a member of its own; the others sit in a map keyed by the chair they came to.
 */
#include "combat/fire/SoldierMgr.h"

#include <utility>
#include <vector>

#include "combat/fire/AttackCommander.h"
#include "combat/fire/GunFireTalentHelper.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Time.h"
#include "foundation/config/AvatarCfg.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/sproto/SpDebugDump.h"

namespace client {

namespace {
// Guards the check below and is held while the check runs, so the check must not call
// SetConnectionCheck: the mutex isn't recursive and would lock up.
std::mutex g_checkMutex;
SoldierMgr::ConnectionCheck g_connectionCheck;
}  // namespace

SoldierMgr& SoldierMgr::instance() {
    static SoldierMgr s;
    return s;
}

void SoldierMgr::SetConnectionCheck(ConnectionCheck check) {
    std::lock_guard lock(g_checkMutex);
    // An empty function brings back the ClientNet test.
    g_connectionCheck = std::move(check);
}

void SoldierMgr::Init() {
    // Each connection's router starts with empty tables; registering the
    // same handler again only moves it.
    NetMsgDispatcher::Register(
        NetMsgDispatcher::Response, "get_avatar_info",
        {this, "OnGetAvatarInfo",
         [this](const std::string&, const SpObjectPtr& reply) { OnGetAvatarInfo(reply); }});
    // Tables and event handlers are set up on the first call only, unlike the reply handler above,
    // which every call registers anew.
    if (inited_) return;
    inited_ = true;
    AvatarCfg::instance().Init();
    // Rows that are already loaded are kept.
    if (WeaponCfg::instance().m_cfgs.empty()) WeaponCfg::instance().Init();
    WeaponResCfg::instance().Init();
    GunFireTalentHelper::instance().Init();
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &SoldierMgr::OnRelogin));
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &SoldierMgr::OnSelfLeaveRoom));
    d.Regist(std::string(GameEventNames::ON_UPDATE_BOSS_BUFF),
             MyEventHandler::Bind(this, &SoldierMgr::OnUpdateBossBuff));
    d.Regist(std::string(GameEventNames::OTHER_PLAYER_FIRE),
             MyEventHandler::Bind(this, &SoldierMgr::OnOtherPlayerFire));
    d.Regist(std::string(GameEventNames::BUTTON_DOWN_IN_ROOM),
             MyEventHandler::Bind(this, &SoldierMgr::OnButtonDown));
    // Automatic fire shares the button-down handler, so it shoots only in the Normal style.
    d.Regist(std::string(GameEventNames::AUTO_FIRE), MyEventHandler::Bind(this, &SoldierMgr::OnButtonDown));
    d.Regist(std::string(GameEventNames::BUTTON_UP_IN_ROOM),
             MyEventHandler::Bind(this, &SoldierMgr::OnButtonUp));
}

void SoldierMgr::Update() {
    mySoldier_.Update(engine::Time::deltaTime());
    // Collect the marks under the lock, announce them outside it: handlers
    // may change the avatar table.
    std::vector<std::pair<std::int32_t, std::int32_t>> timedOut;
    {
        std::lock_guard lock(avatarMutex_);
        for (auto& [id, a] : mySoldier_.avatars()) {
            if (!a.postTimeOutEvent) continue;
            // Cleared as it is collected, so one mark is announced once.
            a.postTimeOutEvent = false;
            // The current avatar's id goes along so that receivers can tell whether the avatar in
            // use ran out: (3, 3) means it did, (3, 5) means another one did.
            timedOut.emplace_back(mySoldier_.curAvatarId(), id);
        }
    }
    for (auto [cur, id] : timedOut) {
        EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::AVATAR_TIME_OUT), {cur, id});
        LuaCallHelper::CallLuaFunction("AvatarMgrHelper.HandleAvatarTimeOut", {cur, id});
    }
}

void SoldierMgr::FixedUpdatePerSecond() {
    {
        std::lock_guard lock(g_checkMutex);
        // A second without a connection isn't counted, so the avatars' time stands still
        // meanwhile. The check's lock ends with this block, so the two mutexes are never held
        // together here.
        if (!(g_connectionCheck ? g_connectionCheck() : ClientNet::InstanceConnected())) return;
    }
    std::lock_guard lock(avatarMutex_);
    mySoldier_.FixedUpdatePerSecond();
}

bool SoldierMgr::MyFire() {
    // The limit is tested before the soldier is asked, so a refused shot leaves the avatar and its
    // weapon untouched. MyCanFire applies the same limit and must stay in step with this.
    if (AttackCommander::instance().GetMyFlyingBulletCnt() >= kMaxFlyingBullets) return false;
    return mySoldier_.Fire();
}

bool SoldierMgr::MyCanFire() {
    if (AttackCommander::instance().GetMyFlyingBulletCnt() >= kMaxFlyingBullets) return false;
    return mySoldier_.CanFire();
}

void SoldierMgr::SelectAvatar(std::int32_t id) {
    {
        std::lock_guard lock(avatarMutex_);
        mySoldier_.SelectAvatarState(id);
    }
    // Outside the lock because picking the weapon calls the scripts, and a script that selected an
    // avatar would wait for a mutex its own thread holds.
    mySoldier_.SetCurWeapon();
}

void SoldierMgr::SetMyAvatar(const Avatar& avatar) {
    std::lock_guard lock(avatarMutex_);
    // Replaces the whole entry under the avatar's own id, a pending time-out mark included.
    mySoldier_.SetAvatar(avatar.avatarId, avatar);
}

void SoldierMgr::RefreshMyAvatarLeftTimeByServer(std::int32_t avatarId, std::int32_t leftTime) {
    GameLogger::Log("RefreshMyAvatarLeftTimeByServer, avatarId: " + std::to_string(avatarId) +
                    ", leftTime: " + std::to_string(leftTime));
    std::lock_guard lock(avatarMutex_);
    // Changes nothing but the time: the avatar's state and a mark already set stay, and an unknown
    // id is ignored.
    if (Avatar* a = mySoldier_.GetAvatar(avatarId)) a->leftTime = leftTime;
}

void SoldierMgr::OnGetAvatarInfo(const SpObjectPtr& reply) {
    GameLogger::Log("OnGetAvatarInfo");
    SpDebugDump::LogDump(reply.get());
    const std::int32_t selected = SpObject::GetInt(reply, "avatar_selected");
    {
        std::lock_guard lock(avatarMutex_);
        // Every table row is made fresh first, so an avatar the reply doesn't list loses its old
        // values instead of keeping them.
        mySoldier_.InitAvatarList();
        for (const SpObjectPtr& record : SpObject::GetObjectList(reply, "avatars")) {
            Avatar a(SpObject::GetInt(record, "id"));
            a.leftTime = SpObject::GetInt(record, "time_left");
            a.avatarState = SpObject::GetInt(record, "status");
            a.energyCore.mode = SpObject::GetInt(record, "dmode");
            a.energyCore.num = SpObject::GetInt(record, "dmode_energy");
            mySoldier_.SetAvatar(a.avatarId, a);
        }
        // Must follow the loop, because the choice between state 1 and 2 reads the time left that
        // the records bring.
        mySoldier_.SelectAvatarState(selected);
    }
    mySoldier_.SetCurWeapon();
    const MyInfoMgr& me = MyInfoMgr::instance();
    // My chair is looked up through this uid, so GetChairId gives -1 as long as it is unset;
    // GetSolderByChairID doesn't depend on it for me.
    mySoldier_.uid = me.uid();
    mySoldier_.openId = me.openId();
    mySoldier_.nickName = me.nickName();
    mySoldier_.pic = me.headUrl();
    mySoldier_.picBg = me.picBg();
    mySoldier_.nobleLv = me.nobilityLv();
    mySoldier_.gender = me.gender();
}

void SoldierMgr::OtherSoldierCome(const std::string& uid, const std::string& openId, std::int32_t chairId,
                                  const std::string& nickName, std::int32_t avatarId, std::int32_t factor,
                                  const std::string& pic, std::int32_t picBg, std::int32_t nobleLv,
                                  const std::string& gender, std::int32_t dmode, std::int32_t dmodeEnergy) {
    // Whoever was stored at this chair goes first, which ends the life of pointers to that
    // soldier.
    others_.erase(chairId);
    Soldier soldier;
    Avatar avatar(avatarId);
    avatar.energyCore.mode = dmode;
    avatar.energyCore.num = dmodeEnergy;
    // The avatar must be in the map before SetCurAvatarId, which would otherwise find nothing to
    // give a state or a weapon.
    soldier.SetAvatar(avatarId, avatar);
    soldier.uid = uid;
    soldier.openId = openId;
    soldier.SetCurAvatarId(avatarId);
    // Needs the uid set above, as the seat mapping is keyed by it, and must come before
    // SetCurFactor, whose event carries the chair read back from that mapping.
    soldier.SetChairId(chairId);
    soldier.nickName = nickName;
    soldier.pic = pic;
    soldier.picBg = picBg;
    soldier.nobleLv = nobleLv;
    soldier.gender = gender;
    soldier.SetCurFactor(factor);
    // Stored before the first sit-down is raised, so that its listeners
    // find the new player at the chair.
    Soldier& seated = others_[chairId] = std::move(soldier);
    // Works on the stored soldier, as the local one has been moved from.
    seated.ShowCurWeapon();
    EventDispatcher::instance().DispatchEvent(
        std::string(GameEventNames::CLASSIC_PLAYER_SIT_DOWN),
        {uid, openId, chairId, nickName, avatarId, factor, pic, picBg, nobleLv, gender});
}

Soldier* SoldierMgr::GetOtherSoldier(std::int32_t chair) {
    // Looks up the chair the player came to, the map's key, and not the present seat mapping.
    auto it = others_.find(chair);
    return it == others_.end() ? nullptr : &it->second;
}

void SoldierMgr::OtherPlayerStartSkill(std::int32_t chairId, std::int32_t skillId) {
    // My own chair is left out, so an echo of my skill doesn't start it a second time.
    if (chairId == SeatManager::instance().myChairId()) return;
    if (Soldier* s = GetSolderByChairID(chairId)) s->StartSkill(skillId);
}

void SoldierMgr::OhterPlayerCreateMatchSkill(std::int32_t chairId, std::int32_t skillId, std::int32_t netType,
                                             std::int32_t bulletType) {
    if (Soldier* s = GetOtherSoldier(chairId)) s->CreateMatchSkill(skillId, netType, bulletType);
}

const WeaponCfgItem* SoldierMgr::GetOtherPlayerCurWpCfgItem(std::int32_t chairId, std::int32_t factor) {
    Soldier* s = GetSolderByChairID(chairId);
    // Uses the factor passed in, which may differ from the soldier's current one, together with
    // the soldier's current avatar.
    return s ? WeaponCfg::instance().GetWeaponCfg(s->curAvatarId(), factor) : nullptr;
}

std::int32_t SoldierMgr::GetSoldierState(std::int32_t chairId) {
    Soldier* s = GetSolderByChairID(chairId);
    // An empty chair reads as 0, the same as a soldier in state 0.
    return s ? s->GetSoldierState() : 0;
}

void SoldierMgr::SetSoldierState(std::int32_t chairId, std::int32_t state) {
    if (chairId == SeatManager::instance().myChairId()) mySoldier_.SetSoldierState(state);
    if (Soldier* s = GetOtherSoldier(chairId)) s->SetSoldierState(state);
}

void SoldierMgr::Reset(std::int32_t chairId) {
    if (Soldier* s = GetSolderByChairID(chairId)) s->Reset();
}

Soldier* SoldierMgr::GetSolderByChairID(std::int32_t chair) {
    if (chair == SeatManager::instance().myChairId()) return &mySoldier_;
    // Asks each soldier for its present chair instead of using the key. If a player who came to
    // chair 2 is later mapped to 3, this finds him at 3, while GetOtherSoldier still finds him at
    // 2.
    for (auto& [c, s] : others_)
        if (s.GetChairId() == chair) return &s;
    return nullptr;
}

Soldier* SoldierMgr::GetSolderByUid(const std::string& uid) {
    if (MyInfoMgr::instance().uid() == uid) return &mySoldier_;
    for (auto& [c, s] : others_)
        if (s.uid == uid) return &s;
    return nullptr;
}

void SoldierMgr::OnRelogin(const engine::ValueList&) {
    {
        std::lock_guard lock(avatarMutex_);
        mySoldier_.Reset();
    }
    // Soldier pointers from the lookups above are invalid after this, so callers shouldn't keep
    // them across events.
    others_.clear();
}

void SoldierMgr::OnSelfLeaveRoom(const engine::ValueList&) {
    others_.clear();
    // Only the vertigo is lifted; my avatar and soldier state outlast the room, unlike on a
    // relogin.
    mySoldier_.SetVertigo(0);
}

void SoldierMgr::OnUpdateBossBuff(const engine::ValueList& args) {
    // The second argument is the new vertigo: anything above 0 blocks my shots until a later event
    // brings 0 or less, or a reset clears it.
    if (args.size() >= 2) mySoldier_.SetVertigo(args[1].AsInt());
}

void SoldierMgr::OnOtherPlayerFire(const engine::ValueList& args) {
    if (args.size() < 2) return;
    std::int32_t chair = args[0].AsInt();
    if (chair == SeatManager::instance().myChairId()) return;
    for (auto& [c, s] : others_)
        if (s.GetChairId() == chair) {
            // Only the factor is taken over here, which in turn raises FACTOR_CHANGE for that
            // chair; no shot is made.
            s.SetCurFactor(args[1].AsInt());
            return;
        }
}

void SoldierMgr::OnButtonDown(const engine::ValueList&) {
    // Normal shoots on the press and PressUp on the release, so with an unchanged style one click
    // gives at most one shot. A refused shot is dropped, not retried.
    if (fireStyle_ == Normal) MyFire();
}

void SoldierMgr::OnButtonUp(const engine::ValueList&) {
    if (fireStyle_ == PressUp) MyFire();
}

}  // namespace client
