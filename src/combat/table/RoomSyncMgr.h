#pragma once

#include "combat/table/OppSyncMgr.h"
#include "net/sproto/SpObject.h"

namespace client {

// The room's per-frame driver: starts the room list and the opponent
// replay, forwards skill-fire sync pushes, turns a press held on the play
// field into aiming and fire events, and ticks the fire-net cache and the
// replay, all only while the local player sits in a room. Main thread only.
class RoomSyncMgr {
public:
    static RoomSyncMgr& instance();

    void Init();
    // Once per frame, with the frame's game time.
    void Update();
    void Update(float dt);
    // Whether the local player sits in a room (the room manager's record).
    bool playing() const;

    // "OTHER_PLAYER_SYNC_FIRE_DATA" (uid, points, angles, skill id) at once;
    // a point lacking a coordinate is logged and left out.
    void OnSkillFireSync(const SpObjectPtr& message);

    OppSyncMgr& oppSync() { return opp_; }
    bool pressed() const { return pressed_; }

private:
    OppSyncMgr opp_;
    bool pressed_ = false;
    bool inited_ = false;
};

}  // namespace client
