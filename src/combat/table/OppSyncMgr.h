#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"
#include "fish/world/Victim.h"
#include "net/sproto/SpObject.h"

namespace client {

// One recorded action of another player, replayed when its time comes.
class OppSyncEvent {
public:
    virtual ~OppSyncEvent() = default;
    // `t` x 0.01 is the time; the gap is the time since the previous event
    // of the same message (0 for the first, when previousTime is -1).
    virtual void Parse(const SpObject* row, std::int32_t chairId, float previousTime);

    float time = 0;
    float gap = 0;
    float clock = 0;
    std::function<void()> due;
};

class OppFireEvent : public OppSyncEvent {
public:
    void Parse(const SpObject* row, std::int32_t chairId, float previousTime) override;
    std::int32_t bulletType = -1;
    std::int32_t rot = 0;
    std::int32_t factor = 1;
    engine::Vector3 pos;
    std::int32_t target = -1;
};

class OppNetEvent : public OppSyncEvent {
public:
    void Parse(const SpObject* row, std::int32_t chairId, float previousTime) override;
    std::int32_t netType = -1;
    std::int32_t factor = 1;
    std::int32_t frozen = 0;
    std::int32_t chairId = -1;
    std::vector<Victim> victims;
};

class OppGoldEvent : public OppSyncEvent {
public:
    void Parse(const SpObject* row, std::int32_t chairId, float previousTime) override;
    std::int64_t gold = 0;
    std::int32_t from = -1;
};

// One chair's timed queue of one kind: one current event whose gap is
// counted down, and the events waiting behind it. At most one event plays
// per tick; a queue that falls more than kLagWarning seconds behind the
// recorded pace says so once.
class OppSyncQueue {
public:
    static constexpr float kLagWarning = 2.0f;

    OppSyncQueue(std::int32_t chairId, std::string kind) : chairId_(chairId), kind_(std::move(kind)) {}
    virtual ~OppSyncQueue() = default;

    // Appends the rows of a message in order.
    void Load(const SpObject::List& rows);
    void Tick(float dt);
    // Drops the waiting and the current event unplayed.
    void Clear();

    std::int32_t chairId() const { return chairId_; }
    const OppSyncEvent* current() const { return current_.get(); }
    size_t waiting() const { return waiting_.size(); }
    float lag() const { return lag_; }

protected:
    virtual std::unique_ptr<OppSyncEvent> NewEvent() const = 0;
    virtual void Play(OppSyncEvent& event) {}

private:
    void PromoteHead();

    std::int32_t chairId_;
    std::string kind_;
    std::unique_ptr<OppSyncEvent> current_;
    std::deque<std::unique_ptr<OppSyncEvent>> waiting_;
    float lag_ = 0;
    bool warned_ = false;
};

class OppFireQueue : public OppSyncQueue {
public:
    explicit OppFireQueue(std::int32_t chairId) : OppSyncQueue(chairId, "fire") {}

protected:
    std::unique_ptr<OppSyncEvent> NewEvent() const override { return std::make_unique<OppFireEvent>(); }
    // "DATA_SYNC_OTHER_PLAYER_FIRE" (bullet type, rot, chair, factor, pos, target).
    void Play(OppSyncEvent& event) override;
};

class OppNetQueue : public OppSyncQueue {
public:
    explicit OppNetQueue(std::int32_t chairId) : OppSyncQueue(chairId, "net") {}

protected:
    std::unique_ptr<OppSyncEvent> NewEvent() const override { return std::make_unique<OppNetEvent>(); }
    // The fish manager's OnFishNet, which raises "ON_FISH_NET_RESULT".
    void Play(OppSyncEvent& event) override;
};

class OppGoldQueue : public OppSyncQueue {
public:
    explicit OppGoldQueue(std::int32_t chairId) : OppSyncQueue(chairId, "gold") {}

protected:
    std::unique_ptr<OppSyncEvent> NewEvent() const override { return std::make_unique<OppGoldEvent>(); }
    // "DATA_SYNC_OTHER_PLAYER_GOLD" (chair, gold).
    void Play(OppSyncEvent& event) override;
};

// The other players' shots, nets and gold, replayed per chair (1 to 4) at
// the pace they happened. Main thread only.
class OppSyncMgr {
public:
    static constexpr std::int32_t kFirstChair = 1;
    static constexpr std::int32_t kLastChair = 4;

    OppSyncMgr();

    // Registers the "prob_opp_sync_event" and "prob_opp_sync_diamond"
    // handlers (again with each call: a new connection starts without
    // them) and, once, the clearing events.
    void Init();
    // For chairs 1 to 4, the fire, net and gold queues in that order.
    void Update(float dt);

    void OnProbOppSyncEvent(const SpObjectPtr& message);
    // "DATA_SYNC_OTHER_PLAYER_DIAMOND" (chair, current diamond) at once.
    void OnProbOppSyncDiamond(const SpObjectPtr& message);
    void ClearChair(std::int32_t chairId);
    void ClearAll();

    OppSyncQueue* fireQueue(std::int32_t chair) { return Find(chair, 0); }
    OppSyncQueue* netQueue(std::int32_t chair) { return Find(chair, 1); }
    OppSyncQueue* goldQueue(std::int32_t chair) { return Find(chair, 2); }

private:
    struct Chair {
        std::unique_ptr<OppSyncQueue> queues[3];
    };
    OppSyncQueue* Find(std::int32_t chair, int kind);
    void OnClearAll(const engine::ValueList& args);
    void OnSitDown(const engine::ValueList& args);
    void OnStandUp(const engine::ValueList& args);

    std::map<std::int32_t, Chair> chairs_;
    bool listening_ = false;
};

}  // namespace client
