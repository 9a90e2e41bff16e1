#include "combat/RoomSyncMgr.h"

#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/FactorMgr.h"

namespace client {

RoomSyncMgr& RoomSyncMgr::instance() {
    static RoomSyncMgr s;
    return s;
}

// The replay queues and the "skill_fire_sync" handler come with the
// opponent replay.
void RoomSyncMgr::Init() {
    inited_ = true;
    ClassicRoomMgr::instance().Init();
    FactorMgr::instance().Init(&ClassicRoomMgr::instance());
}

bool RoomSyncMgr::playing() const {
    return ClassicRoomMgr::instance().playing;
}

void RoomSyncMgr::Update() {
    if (!inited_ || !playing()) return;
}

}  // namespace client
