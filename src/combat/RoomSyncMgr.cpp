/*
 * Connects a room's start-up with the skill aims that other players send. Init starts the room
 * manager and the factor manager, then registers a handler for the "skill_fire_sync" request. That
 * handler unpacks each message into lists of points and angles and passes them on as a local
 * event, keeping nothing between messages. Whether a room is being played is asked of
 * ClassicRoomMgr each time, so no copy of that state can go stale here.
 */
#include "combat/RoomSyncMgr.h"

#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/FactorMgr.h"
#include "engine/math/Vector3.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

RoomSyncMgr& RoomSyncMgr::instance() {
    static RoomSyncMgr s;
    return s;
}

namespace {

// Another player's skill aim, for the skills at the table: uid, points
// (the wire's integers as they are), angles, skill id.
void OnSkillFireSync(const std::string&, const SpObjectPtr& v) {
    using engine::Value;
    auto points = std::make_shared<engine::ValueList>();
    for (const auto& p : SpObject::GetObjectList(v.get(), "pos")) {
        // A point needs all three coordinates; one bad point does not cost the whole message. Of
        // three points with one lacking z, two are passed on.
        if (!p || !p->Get("x") || !p->Get("y") || !p->Get("z")) {
            GameLogger::LogError("skill_fire_sync point lacks a coordinate, dropped");
            continue;
        }
        points->push_back(Value::Native(
            std::make_shared<engine::Vector3>(static_cast<float>(SpObject::GetLong(p.get(), "x")),
                                              static_cast<float>(SpObject::GetLong(p.get(), "y")),
                                              static_cast<float>(SpObject::GetLong(p.get(), "z")))));
    }
    auto angles = std::make_shared<engine::ValueList>();
    // Angles are filtered separately from points, so a receiver must not assume that both lists
    // have the same length.
    for (const auto& a : SpObject::GetObjectList(v.get(), "rot"))
        if (a) angles->push_back(Value(static_cast<std::int32_t>(a->AsLong())));
    EventDispatcher::instance().DispatchEvent(
        std::string(GameEventNames::OTHER_PLAYER_SYNC_FIRE_DATA),
        {Value(SpObject::GetString(v.get(), "uid")), Value::Native(points), Value::Native(angles),
         Value(SpObject::GetInt(v.get(), "skill_id"))});
}

}  // namespace

// The replay queues come with the opponent replay.
void RoomSyncMgr::Init() {
    inited_ = true;
    ClassicRoomMgr::instance().Init();
    FactorMgr::instance().Init(&ClassicRoomMgr::instance());
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "skill_fire_sync",
                               {this, "OnSkillFireSync", OnSkillFireSync});
}

bool RoomSyncMgr::playing() const {
    return ClassicRoomMgr::instance().playing;
}

void RoomSyncMgr::Update() {
    if (!inited_ || !playing()) return;
}

}  // namespace client
