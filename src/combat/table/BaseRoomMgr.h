#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat/table/BaseRoomItem.h"
#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"

namespace client {

// The general room manager: the room table and whether the local player
// sits in a room. Main thread only.
class BaseRoomMgr {
public:
    virtual ~BaseRoomMgr() = default;

    virtual void Init() {}
    virtual void OnReqRoomList(const engine::ValueList&) {}
    virtual void OnRoomListStart(const std::string& name, const SpObjectPtr& body);
    virtual void OnRoomList(const std::string&, const SpObjectPtr&) {}
    virtual void OnRoomListEnd(const std::string& name, const SpObjectPtr& body);
    virtual void SetRoomUnlock(std::int32_t cell, bool unlocked);
    virtual std::shared_ptr<BaseRoomItem> GetRoomDataByCell(std::int32_t cell) const;
    virtual void SortRooms();
    virtual void OnRelogin(const engine::ValueList& args);
    virtual void OnSelfLeaveRoom(const engine::ValueList& args);
    // Seated when the first argument is the local player's uid.
    virtual void OnPlayerSitDown(const engine::ValueList& args);
    virtual bool CanComeIntoRoom(std::int32_t) { return false; }

    bool playing = false;

    // A copy of the table in its order, as the panels get it.
    std::shared_ptr<RoomTable> CopyRooms() const { return std::make_shared<RoomTable>(rooms_); }
    const RoomTable& rooms() const { return rooms_; }

protected:
    RoomTable rooms_;
};

}  // namespace client
