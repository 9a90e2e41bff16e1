#pragma once

namespace client {

// Replays the other players' actions and turns touches in a room into fire
// events. Main thread only.
class RoomSyncMgr {
public:
    static RoomSyncMgr& instance();

    void Init();
    // Once per frame; does nothing outside a room.
    void Update();
    // Whether the local player is in a room.
    // Whether the local player sits in a room (the room manager's record).
    bool playing() const;

private:
    bool inited_ = false;
};

}  // namespace client
