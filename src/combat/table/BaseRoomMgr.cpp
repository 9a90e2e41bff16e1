/*
 * Keeps the room table in step with the server's list messages and tracks whether the local player
 * is seated. The start message empties the table and the end message sorts it; a new login clears
 * both table and seat.
 */
#include "combat/table/BaseRoomMgr.h"

#include "combat/table/MyInfoMgr.h"

namespace client {

void BaseRoomMgr::OnRoomListStart(const std::string&, const SpObjectPtr&) {
    rooms_.Clear();
}

void BaseRoomMgr::OnRoomListEnd(const std::string&, const SpObjectPtr&) {
    SortRooms();
}

void BaseRoomMgr::SetRoomUnlock(std::int32_t cell, bool unlocked) {
    if (auto row = rooms_.Get(cell)) row->unlocked = unlocked;
}

std::shared_ptr<BaseRoomItem> BaseRoomMgr::GetRoomDataByCell(std::int32_t cell) const {
    return rooms_.Get(cell);
}

void BaseRoomMgr::SortRooms() {
    rooms_.Sort();
}

void BaseRoomMgr::OnRelogin(const engine::ValueList&) {
    playing = false;
    rooms_.Clear();
}

void BaseRoomMgr::OnSelfLeaveRoom(const engine::ValueList&) {
    playing = false;
}

// Another player's uid leaves the flag as it is.
void BaseRoomMgr::OnPlayerSitDown(const engine::ValueList& args) {
    if (args.empty()) return;
    const auto& uid = MyInfoMgr::instance().uid();
    if (uid && args[0].AsString() == *uid) playing = true;
}

}  // namespace client
