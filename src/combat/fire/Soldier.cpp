/*
 * Holds a player's avatars, factor and state, and passes shots, weapon changes and skills on to
 * the current avatar or the skill controller. The current avatar is kept as an id and looked up on
 * each use, so an id without an entry simply makes those calls do nothing or return false. The
 * chair comes from SeatManager by uid, which makes the uid a precondition for everything that
 * depends on the seat.
 */
#include "combat/fire/Soldier.h"

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "foundation/config/AvatarCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

std::int32_t Soldier::GetChairId() const {
    return uid ? SeatManager::instance().GetChairIdByUid(*uid) : -1;
}

void Soldier::SetChairId(std::int32_t chair) {
    SeatManager::instance().SetChairId(uid.value_or(std::string()), chair);
}

bool Soldier::IsMe() const {
    // An unset uid is never me, whatever MyInfoMgr holds.
    return uid.has_value() && uid == MyInfoMgr::instance().uid();
}

bool Soldier::isUiTopSeat() const {
    return SeatManager::instance().IsUiTopSeat(GetChairId());
}

void Soldier::SetCurAvatarId(std::int32_t id) {
    SelectAvatarState(id);
    SetCurWeapon();
}

void Soldier::SelectAvatarState(std::int32_t id) {
    curAvatarId_ = id;
    // Only state 0 is resolved, so a state already set survives: 30 seconds left gives 1, none
    // gives 2.
    if (Avatar* a = GetAvatar(id); a && a->avatarState == 0) a->avatarState = a->leftTime > 0 ? 1 : 2;
}

Avatar* Soldier::curAvatar() {
    return GetAvatar(curAvatarId_);
}

void Soldier::SetAvatar(std::int32_t id, const Avatar& avatar) {
    avatars_[id] = avatar;
}

Avatar* Soldier::GetAvatar(std::int32_t id) {
    auto it = avatars_.find(id);
    return it == avatars_.end() ? nullptr : &it->second;
}

void Soldier::InitAvatarList() {
    // Replaces the entries of listed ids, time left included; ids outside the table stay.
    AvatarCfg::instance().WalkCfg([this](AvatarCfgItem& row) { avatars_[row.id] = Avatar(row.id); });
}

void Soldier::SetCurWeapon() {
    if (Avatar* a = curAvatar()) a->SetCurWeapon(curFactor_);
}

void Soldier::ShowCurWeapon() {
    if (Avatar* a = curAvatar()) a->ShowCurWeapon(*this);
}

void Soldier::SetCurFactor(std::int32_t factor) {
    // Stored before the event, so a listener that reads the factor gets the new one.
    curFactor_ = factor;
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::FACTOR_CHANGE),
                                              {GetChairId(), factor});
}

void Soldier::Reset() {
    // The uid, the factor and the avatars themselves are kept.
    state_ = 0;
    curAvatarId_ = -1;
    vertigo_ = 0;
}

bool Soldier::Fire() {
    if (vertigo_ > 0 || state_ != 0) return false;
    Avatar* a = curAvatar();
    return a && a->Fire(*this);
}

bool Soldier::CanFire() {
    Avatar* a = curAvatar();
    return state_ == 0 && a && a->CanFire() && vertigo_ <= 0;
}

void Soldier::StartSkill(std::int32_t skillId) {
    if (state_ == 0) skillCtrl_.StartSkill(*this, skillId, 0);
}

void Soldier::CreateMatchSkill(std::int32_t skillId, std::int32_t netType, std::int32_t bulletType) {
    skillCtrl_.CreateMatchSkill(*this, skillId, netType, bulletType);
}

void Soldier::Update(float dt) {
    if (Avatar* a = curAvatar()) a->Update(dt);
}

void Soldier::FixedUpdatePerSecond() {
    for (auto& [id, a] : avatars_) {
        // A time of 1 drops to 0 and is marked; the next second skips it here, so each run-out is
        // marked once.
        if (a.avatarState != 1 || a.leftTime <= 0) continue;
        --a.leftTime;
        if (a.leftTime < 1) a.postTimeOutEvent = true;
    }
}

}  // namespace client
