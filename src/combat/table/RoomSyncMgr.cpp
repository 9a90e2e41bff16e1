/*
 * Ties the room's input, opponent replay and fire messages to one per-frame tick. Init must come
 * first: until it has run, Update returns at once. Update then turns pointer presses into a script
 * call and button events, and ticks the fire-net cache and the replay. Skill-fire messages take a
 * separate path, from the net dispatcher through OnSkillFireSync to the event dispatcher, without
 * waiting for a tick.
 */
#include "combat/table/RoomSyncMgr.h"

#include "combat/hit/FireNetCache.h"
#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/FactorMgr.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "foundation/util/PointValue.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

namespace {

bool OverUi(const engine::Vector3& pointer) {
    return engine::UICamera::Raycast({pointer.x, pointer.y}) != nullptr;
}

void Send(std::string_view name, const engine::ValueList& values = {}) {
    EventDispatcher::instance().DispatchEvent(std::string(name), values);
}

}  // namespace

RoomSyncMgr& RoomSyncMgr::instance() {
    static RoomSyncMgr s;
    return s;
}

// Starts the room manager ahead of FactorMgr, which is handed a pointer to it. The registered
// handler captures `this`, which stays valid because the instance is a function-local static.
void RoomSyncMgr::Init() {
    inited_ = true;
    ClassicRoomMgr::instance().Init();
    FactorMgr::instance().Init(&ClassicRoomMgr::instance());
    opp_.Init();
    NetMsgDispatcher::Register(
        NetMsgDispatcher::Request, "skill_fire_sync",
        {this, "OnSkillFireSync", [this](const std::string&, const SpObjectPtr& v) { OnSkillFireSync(v); }});
}

bool RoomSyncMgr::playing() const {
    return ClassicRoomMgr::instance().playing;
}

void RoomSyncMgr::Update() {
    Update(engine::Time::deltaTime());
}

void RoomSyncMgr::Update(float dt) {
    if (!inited_ || !playing()) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // Only a press that begins off the UI sets pressed_. A press that starts on a button is
    // therefore ignored for its whole length, even if the pointer slides onto the field.
    if (engine::Input::GetMouseButtonDown(0) && !OverUi(pointer)) pressed_ = true;
    if (pressed_ && engine::Input::GetMouseButton(0)) {
        // Repeats on each frame of the hold, so the aim follows the pointer. The script gets the
        // position before the event goes out.
        LuaCallHelper::CallLuaFunction("AutoFireLogic.SetFirePos",
                                       {PointValue::Make({pointer.x, pointer.y, 0})});
        Send(GameEventNames::BUTTON_DOWN_IN_ROOM);
    }
    // The release ends the press wherever it happens, but over the UI it sends no up event.
    if (engine::Input::GetMouseButtonUp(0) && pressed_) {
        pressed_ = false;
        if (!OverUi(pointer)) Send(GameEventNames::BUTTON_UP_IN_ROOM);
    }
    FireNetCache::instance().Update(dt);
    opp_.Update(dt);
}

void RoomSyncMgr::OnSkillFireSync(const SpObjectPtr& message) {
    const std::string uid = SpObject::GetString(message, "uid", "");
    // The skills read the points and angles as native lists.
    auto points = std::make_shared<std::vector<engine::Vector3>>();
    if (const SpObject* list = message ? message->Find("pos") : nullptr; list && list->IsArray()) {
        // n counts dropped points too, so the log gives the place in the message, from 1: if the
        // second of three lacks "y", the log says point 2 and the list carries the first and
        // third.
        int n = 0;
        for (const SpObjectPtr& p : *list->AsList()) {
            ++n;
            if (!p || !p->Find("x") || !p->Find("y") || !p->Find("z")) {
                GameLogger::LogError("RoomSyncMgr skill_fire_sync: point " + std::to_string(n) + " of " +
                                     uid + " lacks a coordinate, dropped");
                continue;
            }
            points->emplace_back(static_cast<float>(SpObject::GetInt(p, "x")),
                                 static_cast<float>(SpObject::GetInt(p, "y")),
                                 static_cast<float>(SpObject::GetInt(p, "z")));
        }
    }
    auto angles =
        std::make_shared<std::vector<std::int32_t>>(SpObject::GetList<std::int32_t>(message, "rot"));
    Send(GameEventNames::OTHER_PLAYER_SYNC_FIRE_DATA,
         {uid, engine::Value::Native(points), engine::Value::Native(angles),
          SpObject::GetInt(message, "skill_id", 0)});
}

}  // namespace client
