#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"
#include "net/sproto/SpObject.h"

namespace client {

class MonsterUnit;

// Which bucket a net goes to: nets of equal bet factor and net type are
// reported together.
struct FireNetKey {
    std::int32_t factor = 0;
    std::int32_t netType = 0;
    bool operator==(const FireNetKey&) const = default;
};

// One caught fish waiting to be reported.
struct FireNetVictim {
    std::int32_t type = 0;
    std::int64_t guid = 0;
    bool weakPoint = false;
    engine::Vector3 position;
    // The wire's tag: the guid, plus 1 for a weak-point hit.
    std::int64_t tagId() const { return guid + (weakPoint ? 1 : 0); }
};

struct FireNetData {
    std::int32_t count = 0;  // nets added
    std::vector<FireNetVictim> victims;
    std::int32_t frozen = 0;
    std::vector<std::int32_t> fireIds;
};

// Gathers the fish the local player's nets caught into buckets of (factor,
// net type) and reports each bucket to the game server as one "fish_net",
// at most every kCoolDown seconds. The server answers on its own with the
// kills. Main thread only.
class FireNetCache {
public:
    static constexpr float kCoolDown = 0.5f;
    // Where the requests go: by default the game connection (a request
    // while it is down is logged and dropped, never resent).
    using Sender = std::function<void(const std::string& protoName, const SpObjectPtr& value)>;

    static FireNetCache& instance();

    // Listens to "SELF_LEAVE_ROOM" and "RELOGIN", both of which drop the
    // buckets.
    void Init();
    // One net's fish into the bucket of (factor, net type). A missing or
    // dead fish is skipped, but the net still counts and its fire id (when
    // above 0) is kept. A fish already in the bucket on the same spot (body
    // or weak point) is not added twice.
    void AddNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                std::int32_t fireId);
    // The per-frame step while play is in progress: runs the cool-down and
    // sends every bucket once it has run out.
    void Update(float dt);
    // Asks the scripts' "FireCache.SendFireData" first, then sends one
    // request per bucket, in the order the buckets were made.
    void SendFishNet();
    // Drops every bucket; their victims are never sent.
    void Clear() { buckets_.clear(); }

    const std::vector<std::pair<FireNetKey, FireNetData>>& buckets() const { return buckets_; }
    float coolDown() const { return coolDown_; }

    // The "fish_net" request. `fireIds` is left out when empty.
    static SpObjectPtr MakeFishNet(std::int32_t netType, std::int32_t factor, std::int32_t frozen,
                                   std::int32_t count, const SpObjectPtr& victims,
                                   const std::vector<std::int32_t>& fireIds);
    // One "fish_victim" record.
    static SpObjectPtr MakeVictim(std::int32_t type, std::int64_t tagId, const engine::Vector3& position);
    // A world coordinate on the wire: times 100000, truncated toward zero
    // (clamped to the 32-bit range).
    static std::int32_t WireCoord(float value);
    // Sends through the sender in force.
    static void Send(const std::string& protoName, const SpObjectPtr& value);
    // Null puts the game connection back.
    static void SetSender(Sender sender);

private:
    void OnClear(const engine::ValueList& args);
    FireNetData& Bucket(std::int32_t factor, std::int32_t netType);

    std::vector<std::pair<FireNetKey, FireNetData>> buckets_;
    float coolDown_ = 0;
    bool inited_ = false;
};

}  // namespace client
