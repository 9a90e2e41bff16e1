/*
 * Holds one player's avatars, factor and state, while the chair is looked up in SeatManager by
 * uid. Selecting an avatar settles its state, and the per-second tick then counts down those in
 * state 1. The class takes no lock itself.
 */
#include "combat/Soldier.h"

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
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
    // Two empty optionals compare equal, so without the first test a soldier with no uid would
    // pass as the local player before login.
    return uid.has_value() && uid == MyInfoMgr::instance().uid();
}

void Soldier::SetCurAvatarId(std::int32_t id) {
    curAvatarId_ = id;
    if (Avatar* a = GetAvatar(id); a && a->state == 0) a->state = a->leftTime > 0 ? 1 : 2;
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

void Soldier::SetCurFactor(std::int32_t factor) {
    curFactor_ = factor;
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::FACTOR_CHANGE),
                                              {GetChairId(), factor});
}

void Soldier::Reset() {
    state_ = 0;
    curAvatarId_ = -1;
    vertigo_ = 0;
}

void Soldier::FixedUpdatePerSecond() {
    for (auto& [id, a] : avatars_) {
        if (a.state != 1 || a.leftTime <= 0) continue;
        --a.leftTime;
        // With leftTime 1 the tick leaves 0 and sets the mark; the next tick skips the avatar, so
        // one expiry marks once.
        if (a.leftTime < 1) a.timeOutFlag = true;
    }
}

}  // namespace client
