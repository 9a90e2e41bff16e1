/*
 * Batches the catches of several nets into few server requests. AddNet merges each net into the
 * bucket of its key, and Update counts the cool-down and then has SendFishNet turn each bucket
 * into a request. Requests leave through Send, which picks a replacement sender if one is set and
 * the game connection otherwise. The buckets are emptied after sending, and also on leaving the
 * room or logging in again, so that old catches do not reach a new session.
 */
#include "combat/hit/FireNetCache.h"

#include <cmath>
#include <limits>

#include "fish/world/MonsterUnit.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"

namespace client {

namespace {

// A function-local static, built at first use. While it holds an empty function, no replacement is
// in force.
FireNetCache::Sender& CustomSender() {
    static FireNetCache::Sender s;
    return s;
}

void SendOnGameConnection(const std::string& protoName, const SpObjectPtr& value) {
    ClientNet* net = ClientNet::instance();
    // The caller is not told of the drop. Update clears the buckets afterwards either way, so the
    // victims in this request are lost with it.
    if (!net || !net->IsConnected()) {
        GameLogger::LogWarning("FireNetCache: the game connection is down, " + protoName + " not sent");
        return;
    }
    net->Send(protoName, value);
}

}  // namespace

FireNetCache& FireNetCache::instance() {
    static FireNetCache s;
    return s;
}

void FireNetCache::Init() {
    // Keeps a second call from registering the same two handlers again.
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &FireNetCache::OnClear));
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &FireNetCache::OnClear));
}

void FireNetCache::OnClear(const engine::ValueList&) {
    Clear();
}

// A linear search over a vector keeps the buckets in the order they were made, which is also the
// sending order. The returned reference points into that vector, so it holds only until another
// bucket is added or the buckets are cleared.
FireNetData& FireNetCache::Bucket(std::int32_t factor, std::int32_t netType) {
    const FireNetKey key{factor, netType};
    for (auto& [k, data] : buckets_)
        if (k == key) return data;
    return buckets_.emplace_back(key, FireNetData{}).second;
}

void FireNetCache::AddNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                          std::int32_t fireId) {
    FireNetData& data = Bucket(factor, netType);
    // The count and the ids may differ in number: nets with fire ids 7, 0 and 9 give a count of 3
    // and the ids 7 and 9.
    if (fireId > 0) data.fireIds.push_back(fireId);
    ++data.count;
    for (MonsterUnit* unit : units) {
        if (!unit || unit->monsterState == MonsterState::Dead) continue;
        // Body and weak point of one fish are two victims; the same spot
        // twice is one. Keyed by the guid and the spot, not by the wire tag,
        // so a weak point never hides the body of the fish one guid up.
        const bool weak = unit->isHitWeakPoint;
        bool known = false;
        for (const FireNetVictim& v : data.victims)
            if (v.guid == unit->guid && v.weakPoint == weak) known = true;
        if (known) continue;
        // The position is taken now, at the catch, because the fish may have moved or gone by the
        // time the bucket is sent. A fish without a node is reported at the zero vector.
        engine::Transform* node = unit->selfTrans();
        data.victims.push_back({unit->id, unit->guid, weak, node ? node->position() : engine::Vector3::zero});
        // One frozen fish marks the whole bucket, and the mark stays until the bucket is dropped.
        if (data.frozen == 0 && unit->Frozen == 1) data.frozen = 1;
    }
}

void FireNetCache::Update(float dt) {
    // Counting stops at or below zero, so after a quiet spell the first net goes out at the next
    // Update. From 0.5 with steps of 0.2 the value runs 0.3, 0.1, -0.1, and the third step sends.
    if (coolDown_ > 0) coolDown_ -= dt;
    if (coolDown_ > 0 || buckets_.empty()) return;
    SendFishNet();
    // SendFishNet leaves the buckets filled; without this the same victims would be reported again
    // after the next cool-down.
    buckets_.clear();
    coolDown_ = kCoolDown;
}

void FireNetCache::SendFishNet() {
    // The scripts' own bookkeeping of the shots runs first; whatever it
    // does, the reports still go out.
    try {
        LuaCallHelper::CallLuaFunction("FireCache.SendFireData");
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("FireNetCache SendFishNet: FireCache.SendFireData failed: ") +
                             e.what());
    }
    for (const auto& [key, data] : buckets_) {
        auto victims = SpObject::NewArray(static_cast<int>(data.victims.size()));
        for (const FireNetVictim& v : data.victims)
            victims->Append(MakeVictim(v.type, v.tagId(), v.position));
        Send("fish_net",
             MakeFishNet(key.netType, key.factor, data.frozen, data.count, victims, data.fireIds));
    }
}

std::int32_t FireNetCache::WireCoord(float value) {
    // Widened to double first, since a float has too few digits for the scaled value. 1.5 becomes
    // 150000 and -2.75 becomes -275000.
    const double scaled = std::trunc(static_cast<double>(value) * 100000.0);
    // NaN passes both comparisons of the clamp unchanged, and casting it to an integer is
    // undefined, so it is caught here.
    if (std::isnan(scaled)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast because an out-of-range double has no defined integer value.
    // Coordinates beyond about 21474.8 in either direction, infinity included, end at the limit.
    return static_cast<std::int32_t>(scaled < lo ? lo : scaled > hi ? hi : scaled);
}

SpObjectPtr FireNetCache::MakeVictim(std::int32_t type, std::int64_t tagId, const engine::Vector3& p) {
    // The tag goes as a long because it derives from a 64-bit guid, while the type and the
    // coordinates fit in 32 bits.
    return SpObject::Table(
        {"type", type, "tag_id", SpObject::NewLong(tagId), "pos",
         SpObject::Table({"x", WireCoord(p.x), "y", WireCoord(p.y), "z", WireCoord(p.z)})});
}

SpObjectPtr FireNetCache::MakeFishNet(std::int32_t netType, std::int32_t factor, std::int32_t frozen,
                                      std::int32_t count, const SpObjectPtr& victims,
                                      const std::vector<std::int32_t>& fireIds) {
    auto request =
        SpObject::Table({"net_type", netType, "victims", victims, "factor", factor, "frozen", frozen,
                         "is_combo_net", 0, "violent", false, "count", count, "fire_enhance", false});
    if (!fireIds.empty()) {
        auto ids = SpObject::NewArray(static_cast<int>(fireIds.size()));
        for (std::int32_t id : fireIds) ids->Append(SpObject::NewInt(id));
        request->Insert("fire_id", ids);
    }
    return request;
}

void FireNetCache::Send(const std::string& protoName, const SpObjectPtr& value) {
    // Looked up at each call, so a changed sender takes effect from the next request on.
    if (const Sender& custom = CustomSender())
        custom(protoName, value);
    else
        SendOnGameConnection(protoName, value);
}

void FireNetCache::SetSender(Sender sender) {
    CustomSender() = std::move(sender);
}

}  // namespace client
