#pragma once

#include "engine/core/Object.h"
#include "rewards/coins/IFlyCoinPool.h"
#include "rewards/coins/RavoCoinResPool.h"

namespace client {

// A seat's particle coins: one burst carries all coins of a win from the
// fish to the seat's coin icon, and the win's callback runs when it lands.
class FlyCoinPool : public RavoCoinResPool, public IFlyCoinPool {
public:
    static constexpr const char* kCoinSound = "baojingyinxiao000.ogg";
    // Launch and aim depths are the row's screen distances less this.
    static constexpr float kDepthOffset = 12;

    void SetCoinIconTrans(engine::SceneObject* icon) override { coinIcon_ = icon; }
    void SetCoinRoot(engine::SceneObject* root) override { coinRoot_ = root; }
    void SetCoinKind(CoinResKind kind) override { kind_ = kind; }
    void Clear() override { RavoCoinResPool::Clear(); }
    // The pop-up type, the gold and the interval are not used.
    void CreateFlyCoin(bool isTopSeat, std::int32_t popupType, const engine::Vector3& position,
                       std::int32_t coinCount, std::int32_t multiple, std::int64_t gold, float interval,
                       FlyCoinEffEvent onArrived, engine::ValueList userData) override;
    // A burst between two world points, without callback.
    void CreateFlyCoin(bool isTopSeat, std::int32_t coinCount, const engine::Vector3& start,
                       const engine::Vector3& aim, float flySpeed, float lifeTime,
                       const engine::Vector3& spread, float coinSize);

    CoinResKind kind() const { return kind_; }
    engine::SceneObject* coinIcon() const { return coinIcon_.Get(); }

private:
    CoinResKind kind_ = CoinResKind::Gold;
    engine::Ref<engine::SceneObject> coinIcon_;
    engine::Ref<engine::SceneObject> coinRoot_;
};

// Plays a coin burst particle effect at a position for 5 s.
class BigAwardBombCoinEff {
public:
    static void Show(const engine::Vector3& position, std::int32_t particleId);
};

}  // namespace client
