#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "rewards/coins/IFlyCoinPool.h"

namespace client {

// The coin bursts of a kind, parked when they land and reused.
class RavoCoinResPool {
public:
    using EndHandler = std::function<void(engine::SceneObject*)>;

    virtual ~RavoCoinResPool() = default;

    // The burst resource of a kind: 526 gold, 527 silver, 1097 voucher,
    // 1285 and 1286 gems, 526 for anything else.
    static std::int32_t GetResId(CoinResKind kind);

    // A burst at `start` homing in on `aim`: a parked one, else a new one.
    // Speed, life time and interval are not used. None when the resource
    // cannot be made or has no RavoCoinParticle (logged once per resource);
    // the end handler then runs at once.
    engine::SceneObject* Launch(bool isTopSeat, CoinResKind kind, std::int32_t count, EndHandler onEnd,
                                const engine::Vector3& start, const engine::Vector3& aim, float flySpeed,
                                float lifeTime, const engine::Vector3& spread, float coinSize,
                                float interval);
    // A parked burst made ahead.
    void Preload(CoinResKind kind, std::int32_t count, const engine::Vector3& start,
                 const engine::Vector3& aim);
    void Recycle(engine::SceneObject* burst);
    // Destroys and forgets the parked bursts.
    virtual void Clear();
    size_t parkedCount() const { return parked_.size(); }

protected:
    virtual void OnRecycle(engine::SceneObject*) {}

private:
    std::deque<engine::Ref<engine::SceneObject>> parked_;
    std::set<std::int32_t> loggedNoParticle_;
    // Bursts may end after their pool is gone (a burst destroyed in flight).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace client
