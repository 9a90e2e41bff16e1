#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/IFlyCoinPool.h"

namespace client {

class FlyCoinAnimate;

// A seat's sprite coins: the coins of a win start one after another at the
// given interval, each at the fish's screen position plus a layout slot of
// the win's count rule, and fly to the seat's coin icon; arrived coins are
// parked and reused. Each win keeps its own callback, called once, when
// its last coin has landed.
class FlyCoinSpawner : public IFlyCoinPool {
public:
    static constexpr std::int32_t kGoldCoinRes = 269;
    static constexpr std::int32_t kOtherCoinRes = 274;

    FlyCoinSpawner();
    ~FlyCoinSpawner() override;

    void SetCoinIconTrans(engine::SceneObject* icon) override;
    void SetCoinRoot(engine::SceneObject* root) override;
    void CreateFlyCoin(bool isTopSeat, std::int32_t popupType, const engine::Vector3& position,
                       std::int32_t coinCount, std::int32_t multiple, std::int64_t gold, float interval,
                       FlyCoinEffEvent onArrived, engine::ValueList userData) override;
    // Cancels the coins still to start and destroys the parked ones.
    void Clear() override;
    void SetCoinKind(CoinResKind kind) override;

    std::int32_t coinResId() const { return coinResId_; }
    engine::SceneObject* coinParent() const { return coinParent_.Get(); }
    size_t parkedCount() const { return parked_.size(); }

    struct Batch {
        std::int32_t coinCount = 0;
        engine::Vector3 position;
        std::int32_t popupType = 0;
        engine::ValueList userData;
        FlyCoinCountRule rule;
        std::int32_t slots = 0;
        std::int32_t nextSlot = 0;
        float coinSize = 0;
        std::int32_t pending = 0;  // coins not yet landed
        FlyCoinEffEvent onArrived;
    };

private:
    FlyCoinAnimate* Take();
    void Recycle(FlyCoinAnimate* coin);
    void OnCoinArrived(FlyCoinAnimate* coin, const std::shared_ptr<Batch>& batch);
    void SpawnOne(const std::shared_ptr<Batch>& batch, std::int32_t index);
    static void CoinDone(const std::shared_ptr<Batch>& batch);

    std::int32_t coinResId_ = kGoldCoinRes;
    engine::Ref<engine::SceneObject> coinParent_;
    engine::Ref<engine::SceneObject> coinIcon_;
    std::deque<engine::Ref<FlyCoinAnimate>> parked_;
    // The delayed starts of this spawner's coins.
    std::string tag_;
    std::set<std::int32_t> loggedNoAnimate_;
    // Coins may land after their spawner is gone (the coin type changed).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace client
