/*
 * Exposes the room rows, the table and the managers to Lua. Scripts take the manager from the
 * static instance property and read rows by cell, either from the manager or from a table they
 * were handed.
 */
#include "combat/table/ClassicRoomMgr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The four room classes; the panels read the rows and ask the entry test.
void RegisterClassicRoomMgrLua(engine::LuaState& state) {
    // The names in quotes are what scripts use, so renaming one breaks them even though the C++
    // still compiles.
    engine::LuaClass<BaseRoomItem>(state, "BaseRoomItem")
        .Property("cell", &BaseRoomItem::cell)
        .Property("name", &BaseRoomItem::name)
        .Property("unlocked", &BaseRoomItem::unlocked)
        .Property("cellLimit", &BaseRoomItem::cellLimit)
        .Property("newPlayerCellLimit", &BaseRoomItem::newPlayerCellLimit)
        .Method("GetMinCell", &BaseRoomItem::GetMinCell)
        .Method("GetMaxCell", &BaseRoomItem::GetMaxCell);
    // The shared fields, such as cell and cellLimit, come from the base class named here and are
    // not bound again.
    engine::LuaClass<ClassicRoomItem>(state, "ClassicRoomItem")
        .Base<BaseRoomItem>()
        .Property("goldLimit", &ClassicRoomItem::goldLimit)
        .Property("roomType", &ClassicRoomItem::roomType)
        .Property("weekStart", &ClassicRoomItem::weekStart)
        .Property("weekEnd", &ClassicRoomItem::weekEnd)
        .Property("dayStart", &ClassicRoomItem::dayStart)
        .Property("dayEnd", &ClassicRoomItem::dayEnd)
        .Property("roomName", &ClassicRoomItem::roomName)
        .Property("roomNameTime", &ClassicRoomItem::roomNameTime)
        .Property("roomOpenid", &ClassicRoomItem::roomOpenid)
        .Property("roomPic", &ClassicRoomItem::roomPic)
        .Property("roomPicBg", &ClassicRoomItem::roomPicBg)
        .Property("roomNobleLv", &ClassicRoomItem::roomNobleLv)
        .Property("roomGender", &ClassicRoomItem::roomGender);
    // The list handed out with "ON_GET_CLASSIC_ROOM_LIST".
    engine::LuaClass<RoomTable>(state, "RoomTable")
        .Method("Get", &RoomTable::Get)
        .Method("Cells", &RoomTable::Cells)
        .Property("Count", &RoomTable::Count);
    // CanComeIntoRoom is bound through the base class but is virtual, so a call on the classic
    // manager runs the classic entry test and not the base version, which refuses every cell.
    engine::LuaClass<BaseRoomMgr>(state, "BaseRoomMgr")
        .Property("playing", &BaseRoomMgr::playing)
        .Method("SetRoomUnlock", &BaseRoomMgr::SetRoomUnlock)
        .Method("GetRoomDataByCell", &BaseRoomMgr::GetRoomDataByCell)
        .Method("SortRooms", &BaseRoomMgr::SortRooms)
        .Method("CanComeIntoRoom", &BaseRoomMgr::CanComeIntoRoom);
    // Init may be called again from a script: it renews the push handlers and skips the event
    // bindings.
    engine::LuaClass<ClassicRoomMgr>(state, "ClassicRoomMgr")
        .Base<BaseRoomMgr>()
        .StaticProperty("instance", [] { return &ClassicRoomMgr::instance(); })
        .Method("Init", &ClassicRoomMgr::Init);
}

}  // namespace client
