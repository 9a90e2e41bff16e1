/*
 * Owns the local player's soldier and the other seated players, and keeps them in step with game
 * events. The timer thread counts down avatar time and only leaves marks; Update on the main
 * thread collects the marks and raises the events, so handlers run on the main thread. The avatar
 * mutex covers that exchange, and a separate mutex covers the replaceable connection check.
 */
#include "combat/SoldierMgr.h"

#include <utility>
#include <vector>

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"

namespace client {

namespace {
std::mutex g_checkMutex;
SoldierMgr::ConnectionCheck g_connectionCheck;
}  // namespace

SoldierMgr& SoldierMgr::instance() {
    static SoldierMgr s;
    return s;
}

void SoldierMgr::SetConnectionCheck(ConnectionCheck check) {
    std::lock_guard lock(g_checkMutex);
    g_connectionCheck = std::move(check);
}

void SoldierMgr::Init() {
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &SoldierMgr::OnRelogin));
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &SoldierMgr::OnSelfLeaveRoom));
    d.Regist("ON_UPDATE_BOSS_BUFF", MyEventHandler::Bind(this, &SoldierMgr::OnUpdateBossBuff));
    d.Regist("OTHER_PLAYER_FIRE", MyEventHandler::Bind(this, &SoldierMgr::OnOtherPlayerFire));
}

void SoldierMgr::Update() {
    // Collect the marks under the lock, announce them outside it: handlers
    // may change the avatar table.
    std::vector<std::pair<std::int32_t, std::int32_t>> timedOut;
    {
        std::lock_guard lock(avatarMutex_);
        for (auto& [id, a] : mySoldier_.avatars()) {
            if (!a.timeOutFlag) continue;
            // Clearing the mark under the same lock makes each expiry announced once. If avatar 5
            // runs out while 3 is current, the event carries (3, 5).
            a.timeOutFlag = false;
            timedOut.emplace_back(mySoldier_.curAvatarId(), id);
        }
    }
    for (auto [cur, id] : timedOut) EventDispatcher::instance().DispatchEvent("AVATAR_TIME_OUT", {cur, id});
}

void SoldierMgr::FixedUpdatePerSecond() {
    {
        // The check runs while its mutex is held, so it must not call SetConnectionCheck, which
        // locks the same non-recursive mutex. The lock is released before the avatar lock is
        // taken, so the two are never nested here.
        std::lock_guard lock(g_checkMutex);
        if (!(g_connectionCheck ? g_connectionCheck() : ClientNet::InstanceConnected())) return;
    }
    std::lock_guard lock(avatarMutex_);
    mySoldier_.FixedUpdatePerSecond();
}

void SoldierMgr::SelectAvatar(std::int32_t id) {
    std::lock_guard lock(avatarMutex_);
    mySoldier_.SetCurAvatarId(id);
}

void SoldierMgr::SetMyAvatar(const Avatar& avatar) {
    std::lock_guard lock(avatarMutex_);
    mySoldier_.SetAvatar(avatar.avatarId, avatar);
}

void SoldierMgr::RefreshMyAvatarLeftTimeByServer(std::int32_t avatarId, std::int32_t leftTime) {
    GameLogger::Log("RefreshMyAvatarLeftTimeByServer, avatarId: " + std::to_string(avatarId) +
                    ", leftTime: " + std::to_string(leftTime));
    std::lock_guard lock(avatarMutex_);
    // An id that is not in the table is ignored; no avatar is created for it.
    if (Avatar* a = mySoldier_.GetAvatar(avatarId)) a->leftTime = leftTime;
}

Soldier* SoldierMgr::GetSolderByChairID(std::int32_t chair) {
    if (chair == SeatManager::instance().myChairId()) return &mySoldier_;
    // The chair is asked of each soldier rather than taken from the map key, so a changed seat
    // mapping is followed. The returned pointer is good only until the others are cleared, on
    // relogin or on leaving the room.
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
        // Reset drops the selection but keeps the avatar table and the factor.
        mySoldier_.Reset();
    }
    others_.clear();
}

void SoldierMgr::OnSelfLeaveRoom(const engine::ValueList&) {
    others_.clear();
    mySoldier_.SetVertigo(0);
}

void SoldierMgr::OnUpdateBossBuff(const engine::ValueList& args) {
    if (args.size() >= 2) mySoldier_.SetVertigo(args[1].AsInt());
}

void SoldierMgr::OnOtherPlayerFire(const engine::ValueList& args) {
    if (args.size() < 2) return;
    std::int32_t chair = args[0].AsInt();
    // The local player's factor is not taken from this event; it is set through SetFactor.
    if (chair == SeatManager::instance().myChairId()) return;
    for (auto& [c, s] : others_)
        if (s.GetChairId() == chair) {
            s.SetCurFactor(args[1].AsInt());
            return;
        }
}

}  // namespace client
