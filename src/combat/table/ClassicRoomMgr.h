#pragma once

#include "combat/table/BaseRoomMgr.h"

namespace client {

// The classic rooms: the room list pushed by the game server in three
// messages (start, rows, end), handed to the panels with
// "ON_GET_CLASSIC_ROOM_LIST", and the entry test. Main thread only.
class ClassicRoomMgr : public BaseRoomMgr {
public:
    static ClassicRoomMgr& instance();

    // Registers the list pushes and the events (once).
    void Init() override;
    // Hands out the table when it holds rows, else asks the server.
    void OnReqRoomList(const engine::ValueList& args) override;
    // Adds each row under its cell unless the cell is there already.
    void OnRoomList(const std::string& name, const SpObjectPtr& body) override;
    void OnRoomListEnd(const std::string& name, const SpObjectPtr& body) override;
    // The cell is known, the highest multiple reaches its first multiple and
    // the gold is below its limit.
    bool CanComeIntoRoom(std::int32_t cell) override;
    void OnRefreshRoomList(const engine::ValueList& args);

private:
    void DispatchRoomList();
    bool inited_ = false;
};

}  // namespace client
