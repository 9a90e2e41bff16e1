/*
 * Replays other players' actions at the pace they were recorded. A pushed message names a chair
 * and carries rows of shots, nets and gold; each row is parsed into an event that joins the
 * chair's queue for its kind. Update gives the frame time to the queues, and a due event goes to
 * the event dispatcher or, for nets, to MonsterMgr. Diamond messages skip the queues. Relogin,
 * leaving the room and seat changes drop what has not played yet.
 */
#include "combat/table/OppSyncMgr.h"

#include <algorithm>
#include <cstdio>

#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterSpawnMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/PointValue.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

namespace {

bool Has(const SpObject* row, std::string_view key) {
    return row && row->Find(key) != nullptr;
}

void Send(std::string_view name, const engine::ValueList& values) {
    EventDispatcher::instance().DispatchEvent(std::string(name), values);
}

}  // namespace

// ---- Events

void OppSyncEvent::Parse(const SpObject* row, std::int32_t, float previousTime) {
    time = static_cast<float>(SpObject::GetInt(row, "t", 0)) * 0.01f;
    // The exact comparison works because Load passes the literal -1.0f as its marker. With t at
    // 200 and then 250, the times are 2.0 and 2.5 s and the second gap is 0.5.
    gap = previousTime == -1.0f ? 0.0f : time - previousTime;
    clock = 0;
}

void OppFireEvent::Parse(const SpObject* row, std::int32_t chairId, float previousTime) {
    OppSyncEvent::Parse(row, chairId, previousTime);
    bulletType = SpObject::GetInt(row, "bullet_type", -1);
    rot = SpObject::GetInt(row, "rot", 0);
    factor = SpObject::GetInt(row, "factor", 1);
    const SpVector3 p = SpObject::GetVector3(row, "pos");
    pos = {p.x, p.y, p.z};
    target = SpObject::GetInt(row, "target", -1);
}

void OppNetEvent::Parse(const SpObject* row, std::int32_t chair, float previousTime) {
    OppSyncEvent::Parse(row, chair, previousTime);
    netType = SpObject::GetInt(row, "net_type", -1);
    factor = SpObject::GetInt(row, "factor", 1);
    frozen = SpObject::GetInt(row, "frozen", 0);
    chairId = chair;
    // The fields above must be read first, because ParseVictim is given net type, chair, factor
    // and frozen for each victim.
    victims.clear();
    if (Has(row, "victims"))
        for (const SpObjectPtr& v : SpObject::GetObjectList(row, "victims"))
            victims.push_back(MonsterSpawnMgr::ParseVictim(v.get(), netType, chairId, factor, frozen));
}

void OppGoldEvent::Parse(const SpObject* row, std::int32_t chairId, float previousTime) {
    OppSyncEvent::Parse(row, chairId, previousTime);
    gold = SpObject::GetLong(row, "gold", 0);
    from = SpObject::GetInt(row, "from", -1);
}

// ---- Queues

void OppSyncQueue::Load(const SpObject::List& rows) {
    // Starts afresh for each message, so no gap is measured between messages: t values of 100, 130
    // and 130 give gaps of 0, 0.3 and 0.
    float previous = -1.0f;
    for (const SpObjectPtr& row : rows) {
        std::unique_ptr<OppSyncEvent> event = NewEvent();
        // If a row throws here, it and the rows after it are lost, while those already queued
        // still play.
        event->Parse(row.get(), chairId_, previous);
        previous = event->time;
        waiting_.push_back(std::move(event));
        if (!current_) PromoteHead();
    }
}

void OppSyncQueue::PromoteHead() {
    if (waiting_.empty()) {
        current_.reset();
        // A queue that has run dry has caught up, so the lag and the one-time warning start over.
        lag_ = 0;
        warned_ = false;
        return;
    }
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    OppSyncEvent* event = current_.get();
    // The raw pointer stays valid when current_ is moved, since moving a unique_ptr does not move
    // the event it owns.
    event->due = [this, event] {
        // The event leaves the queue before it plays: what its listeners do
        // to the queue (clear it, load more) finds it already gone.
        std::unique_ptr<OppSyncEvent> playing = std::move(current_);
        Play(*event);
        // If Play loaded more rows, Load has already promoted one into the empty slot; promoting
        // again would overwrite it unplayed.
        if (!current_) PromoteHead();
    };
}

void OppSyncQueue::Tick(float dt) {
    if (!current_) return;
    current_->clock += dt;
    // The clock starts at 0 on promotion and overshoot is not carried over. With a gap of 0.3 and
    // ticks of 0.2, the event plays at 0.4 and adds 0.1 to the lag.
    if (current_->clock < current_->gap) return;
    // How far the replay trails the recorded pace: each event plays at least
    // one tick after the one before it, so bursts of events add up.
    lag_ += current_->clock - std::max(current_->gap, 0.0f);
    if (lag_ > kLagWarning && !warned_) {
        warned_ = true;
        char text[160];
        std::snprintf(text, sizeof text, "OppSyncMgr: the %s queue of chair %d is %.1f s behind",
                      kind_.c_str(), chairId_, lag_);
        GameLogger::LogWarning(text);
    }
    // Called through a copy because the call destroys the event, and with it the event's own due
    // function, while that function is still running.
    auto due = current_->due;
    due();
}

void OppSyncQueue::Clear() {
    waiting_.clear();
    current_.reset();
    lag_ = 0;
    warned_ = false;
}

void OppFireQueue::Play(OppSyncEvent& event) {
    // The cast holds because Load fills a queue only from its own NewEvent, which here makes an
    // OppFireEvent; the net and gold queues follow the same rule.
    auto& e = static_cast<OppFireEvent&>(event);
    Send(GameEventNames::DATA_SYNC_OTHER_PLAYER_FIRE,
         {e.bulletType, e.rot, chairId(), e.factor, PointValue::Make(e.pos), e.target});
}

void OppNetQueue::Play(OppSyncEvent& event) {
    auto& e = static_cast<OppNetEvent&>(event);
    MonsterMgr::instance().OnFishNet(e.netType, e.chairId, e.factor, e.victims);
}

void OppGoldQueue::Play(OppSyncEvent& event) {
    auto& e = static_cast<OppGoldEvent&>(event);
    Send(GameEventNames::DATA_SYNC_OTHER_PLAYER_GOLD, {chairId(), e.gold});
}

// ---- The manager

OppSyncMgr::OppSyncMgr() {
    for (std::int32_t c = kFirstChair; c <= kLastChair; ++c) {
        Chair& chair = chairs_[c];
        // These indexes are shared: Find's kind numbers and the field names in OnProbOppSyncEvent
        // must keep the same fire, net, gold order.
        chair.queues[0] = std::make_unique<OppFireQueue>(c);
        chair.queues[1] = std::make_unique<OppNetQueue>(c);
        chair.queues[2] = std::make_unique<OppGoldQueue>(c);
    }
}

OppSyncQueue* OppSyncMgr::Find(std::int32_t chair, int kind) {
    auto it = chairs_.find(chair);
    return it == chairs_.end() ? nullptr : it->second.queues[kind].get();
}

void OppSyncMgr::Init() {
    auto push = [this](const char* name, const char* method, void (OppSyncMgr::*fn)(const SpObjectPtr&)) {
        NetMsgDispatcher::Register(
            NetMsgDispatcher::Request, name,
            {this, method, [this, fn](const std::string&, const SpObjectPtr& v) { (this->*fn)(v); }});
    };
    push("prob_opp_sync_event", "OnProbOppSyncEvent", &OppSyncMgr::OnProbOppSyncEvent);
    push("prob_opp_sync_diamond", "OnProbOppSyncDiamond", &OppSyncMgr::OnProbOppSyncDiamond);
    if (listening_) return;
    listening_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &OppSyncMgr::OnClearAll));
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &OppSyncMgr::OnClearAll));
    d.Regist(std::string(GameEventNames::CLASSIC_PLAYER_SIT_DOWN),
             MyEventHandler::Bind(this, &OppSyncMgr::OnSitDown));
    d.Regist(std::string(GameEventNames::PLAYER_STAND_UP),
             MyEventHandler::Bind(this, &OppSyncMgr::OnStandUp));
}

void OppSyncMgr::Update(float dt) {
    for (auto& [chair, queues] : chairs_)
        for (auto& q : queues.queues) q->Tick(dt);
}

void OppSyncMgr::OnProbOppSyncEvent(const SpObjectPtr& message) {
    const std::int32_t chair = SpObject::GetInt(message, "chair_id", -1);
    auto it = chairs_.find(chair);
    // The map holds just the chairs made in the constructor, so a missing chair_id, read as -1,
    // drops the message.
    if (it == chairs_.end()) return;
    const char* fields[3] = {"fires", "fish_nets", "golds"};
    for (int k = 0; k < 3; ++k) {
        if (!Has(message.get(), fields[k])) continue;
        // The try sits inside the loop so that one malformed list does not stop the other kinds
        // from loading.
        try {
            it->second.queues[k]->Load(SpObject::GetObjectList(message, fields[k]));
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("OppSyncMgr OnProbOppSyncEvent: malformed ") + fields[k] +
                                 " of chair " + std::to_string(chair) + ": " + e.what());
        }
    }
}

void OppSyncMgr::OnProbOppSyncDiamond(const SpObjectPtr& message) {
    Send(GameEventNames::DATA_SYNC_OTHER_PLAYER_DIAMOND,
         {SpObject::GetInt(message, "chair_id", -1), SpObject::GetLong(message, "current_diamond", 0)});
}

void OppSyncMgr::ClearChair(std::int32_t chairId) {
    auto it = chairs_.find(chairId);
    if (it == chairs_.end()) return;
    for (auto& q : it->second.queues) q->Clear();
}

void OppSyncMgr::ClearAll() {
    for (std::int32_t c = kFirstChair; c <= kLastChair; ++c) ClearChair(c);
}

void OppSyncMgr::OnClearAll(const engine::ValueList&) {
    ClearAll();
}

void OppSyncMgr::OnSitDown(const engine::ValueList& args) {
    // The chair is the third argument here but the second in OnStandUp. Clearing on both keeps one
    // player's leftover actions from being replayed for the next at that chair.
    if (args.size() >= 3 && args[2].IsNumber()) ClearChair(args[2].AsInt());
}

void OppSyncMgr::OnStandUp(const engine::ValueList& args) {
    if (args.size() >= 2 && args[1].IsNumber()) ClearChair(args[1].AsInt());
}

}  // namespace client
