/*
 * Fetches the classic room list, collects its rows and passes the finished table on as an event.
 * Init connects the server's pushes and the client's events to the handlers. A request is answered
 * from the table if it holds rows; otherwise it goes to the server, and the answer comes later,
 * when the end message triggers the dispatch.
 */
#include "combat/table/ClassicRoomMgr.h"

#include "combat/table/FactorMgr.h"
#include "combat/table/MyInfoMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

namespace {
// The handler is a pointer to a virtual method of the base class, so the call still reaches the
// override in ClassicRoomMgr.
void RegisterPush(const char* name, const char* method, ClassicRoomMgr* self,
                  void (BaseRoomMgr::*handler)(const std::string&, const SpObjectPtr&)) {
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, name,
                               {self, method, [self, handler](const std::string& n, const SpObjectPtr& v) {
                                    (self->*handler)(n, v);
                                }});
}
}  // namespace

ClassicRoomMgr& ClassicRoomMgr::instance() {
    static ClassicRoomMgr s;
    return s;
}

void ClassicRoomMgr::Init() {
    // The router's tables start empty with each new connection's router;
    // registering again is harmless (the same handler only moves).
    RegisterPush("classic_list_start", "OnRoomListStart", this, &BaseRoomMgr::OnRoomListStart);
    RegisterPush("classic_list", "OnRoomList", this, &BaseRoomMgr::OnRoomList);
    RegisterPush("classic_list_end", "OnRoomListEnd", this, &BaseRoomMgr::OnRoomListEnd);
    // The pushes above are registered on every call, the events below on the first one alone; a
    // repeated event binding could run a handler twice.
    if (inited_) return;
    inited_ = true;
    auto bind = [this](std::string_view name, void (ClassicRoomMgr::*fn)(const engine::ValueList&),
                       const char* method) {
        EventDispatcher::instance().Regist(
            std::string(name),
            MyEventHandler::Lambda(this, method, [this, fn](const engine::ValueList& a) { (this->*fn)(a); }));
    };
    bind(GameEventNames::REQ_GET_CLASSIC_ROOM_LIST, &ClassicRoomMgr::OnReqRoomList, "OnReqRoomList");
    bind(GameEventNames::ON_REFRESH_CLASSIC_ROOM_LIST, &ClassicRoomMgr::OnRefreshRoomList,
         "OnRefreshRoomList");
    bind(GameEventNames::RELOGIN, &ClassicRoomMgr::OnRelogin, "OnRelogin");
    bind(GameEventNames::CLASSIC_PLAYER_SIT_DOWN, &ClassicRoomMgr::OnPlayerSitDown, "OnPlayerSitDown");
    bind(GameEventNames::SELF_LEAVE_ROOM, &ClassicRoomMgr::OnSelfLeaveRoom, "OnSelfLeaveRoom");
}

void ClassicRoomMgr::OnReqRoomList(const engine::ValueList&) {
    if (!rooms_.Empty()) {
        DispatchRoomList();
        return;
    }
    ClientNet* net = ClientNet::instance();
    // Without a connection the request ends here and no list event follows.
    if (!net) {
        GameLogger::LogError("ClassicRoomMgr OnReqRoomList: no game connection for select_classic_mode");
        return;
    }
    net->Send("select_classic_mode", SpObject::Table({}));
}

void ClassicRoomMgr::OnRefreshRoomList(const engine::ValueList& args) {
    // Clearing first is what forces the request to the server; with rows left, the old table would
    // be handed out again.
    rooms_.Clear();
    OnReqRoomList(args);
}

void ClassicRoomMgr::OnRoomList(const std::string&, const SpObjectPtr& body) {
    for (const SpObjectPtr& info : SpObject::GetObjectList(body, "classics"))
        rooms_.Add(ClassicRoomItem::FromInfo(info.get()));
}

void ClassicRoomMgr::OnRoomListEnd(const std::string& name, const SpObjectPtr& body) {
    BaseRoomMgr::OnRoomListEnd(name, body);
    DispatchRoomList();
}

// Panels get their own table, so clearing rooms_ later does not empty theirs.
void ClassicRoomMgr::DispatchRoomList() {
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_GET_CLASSIC_ROOM_LIST),
                                              {engine::Value::Native(CopyRooms())});
}

// Both limits matter at their edge: with a first multiple of 10, a maximum of 10 is enough, but
// with a gold limit of 1000, 999 passes and 1000 does not. An unknown cell is refused.
bool ClassicRoomMgr::CanComeIntoRoom(std::int32_t cell) {
    auto row = std::dynamic_pointer_cast<ClassicRoomItem>(rooms_.Get(cell));
    if (!row) return false;
    if (FactorMgr::instance().maxFactor() < row->GetMinCell()) return false;
    return MyInfoMgr::instance().gold() < row->goldLimit;
}

}  // namespace client
