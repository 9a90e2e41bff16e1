#include "combat/RoomSyncMgr.h"

namespace client {

RoomSyncMgr& RoomSyncMgr::instance() {
    static RoomSyncMgr s;
    return s;
}

// The room manager, the replay queues and the "skill_fire_sync" handler come
// with the rooms and the message router.
void RoomSyncMgr::Init() {
    inited_ = true;
}

void RoomSyncMgr::Update() {
    if (!inited_ || !playing_) return;
}

}  // namespace client
