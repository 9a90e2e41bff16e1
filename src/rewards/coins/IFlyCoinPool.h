#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

// The coin resource of a seat: which particle burst or sprite coin it throws.
// Jiangquan is the voucher coin.
enum class CoinResKind : std::int32_t { Gold = 0, Sliver = 1, Jiangquan = 2, Gem_gold = 3, Gem_sliver = 4 };

// Called with the user data given to CreateFlyCoin: [chair, multiple, gold].
using FlyCoinEffEvent = std::function<void(const engine::ValueList& userData)>;

// A seat's coin thrower: sprite coins (FlyCoinSpawner) or one particle burst
// per win (FlyCoinPool).
class IFlyCoinPool {
public:
    virtual ~IFlyCoinPool() = default;
    // The seat's coin icon, target of the coins.
    virtual void SetCoinIconTrans(engine::SceneObject* icon) = 0;
    // The parent of the coin objects made.
    virtual void SetCoinRoot(engine::SceneObject* root) = 0;
    virtual void CreateFlyCoin(bool isTopSeat, std::int32_t popupType, const engine::Vector3& position,
                               std::int32_t coinCount, std::int32_t multiple, std::int64_t gold,
                               float interval, FlyCoinEffEvent onArrived, engine::ValueList userData) = 0;
    // Forgets (and destroys) the parked coin objects.
    virtual void Clear() = 0;
    virtual void SetCoinKind(CoinResKind kind) = 0;
};

}  // namespace client
