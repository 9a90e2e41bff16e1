/*
 * Keeps one map from uid to chair and answers lookups in both directions. The local player has no
 * separate record: the chair is found through the uid that MyInfoMgr holds, so it reads -1 while
 * that uid is unset.
 */
#include "combat/table/SeatManager.h"

#include "combat/table/MyInfoMgr.h"
#include "fish/paths/PathCtrler.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

SeatManager& SeatManager::instance() {
    static SeatManager s;
    return s;
}

int SeatManager::GetChairIdByUid(const std::string& uid) const {
    auto it = seats_.find(uid);
    return it == seats_.end() ? -1 : it->second;
}

// A linear scan, since the map is keyed by uid. Negative chairs are exempt from the one-player
// rule in SetChairId, so several uids may share one.
std::optional<std::string> SeatManager::GetUidByChairId(int chair) const {
    for (const auto& [uid, c] : seats_)
        if (c == chair) return uid;
    return std::nullopt;
}

void SeatManager::SetChairId(const std::string& uid, int chair) {
    // One player per chair: whoever sat there before has left, and must not
    // be named by GetUidByChairId any more.
    if (chair >= 0)
        std::erase_if(seats_, [&](const auto& entry) { return entry.second == chair && entry.first != uid; });
    seats_[uid] = chair;
}

void SeatManager::Reset() {
    seats_.clear();
}

int SeatManager::myChairId() const {
    const auto& uid = MyInfoMgr::instance().uid();
    return uid ? GetChairIdByUid(*uid) : -1;
}

// The mirror flag is written on both outcomes, so a move from chair 3 to chair 1 clears it. It is
// set before the event, so listeners already see the new value.
void SeatManager::SetMyChairId(int chair) {
    const auto& uid = MyInfoMgr::instance().uid();
    SetChairId(uid.value_or(std::string()), chair);
    bool upsideDown = chair == 3 || chair == 4;
    PathCtrler::mirrored = upsideDown;
    if (upsideDown)
        EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ROOM_SEAT_UP_SIDE_DOWN));
}

// Integer division splits the chairs into threes: with the local player on 1, chair 4 gives 1
// against 0 and is on top, while chair 2 gives 0 and is not.
bool SeatManager::IsUiTopSeat(int chair) const {
    return chair / 3 != myChairId() / 3;
}

}  // namespace client
