/*
 * Hands out coin bursts and takes them back when their flight ends. Launch wakes the longest
 * parked burst that still exists or makes a new one, sets its fields and starts it; its end
 * callback sends it through Recycle back to parked_. Preload puts bursts in the same queue ahead
 * of time. Bursts in flight are not held in that queue, so Clear does not reach them.
 */
#include "rewards/coins/RavoCoinResPool.h"

#include <fmt/format.h>

#include "effects/scene/RavoCoinParticle.h"
#include "engine/core/Transform.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

std::int32_t RavoCoinResPool::GetResId(CoinResKind kind) {
    switch (kind) {
        case CoinResKind::Sliver:
            return 527;
        case CoinResKind::Jiangquan:
            return 1097;
        case CoinResKind::Gem_gold:
            return 1285;
        case CoinResKind::Gem_sliver:
            return 1286;
        default:
            return 526;
    }
}

engine::SceneObject* RavoCoinResPool::Launch(bool isTopSeat, CoinResKind kind, std::int32_t count,
                                             EndHandler onEnd, const engine::Vector3& start,
                                             const engine::Vector3& aim, float, float,
                                             const engine::Vector3& spread, float coinSize, float) {
    engine::SceneObject* go = nullptr;
    // Parked objects can be destroyed from outside; their references come back empty and are
    // dropped here.
    while (!go && !parked_.empty()) {
        go = parked_.front().Get();
        parked_.pop_front();
    }
    const std::int32_t resId = GetResId(kind);
    if (go) {
        go->SetActive(true);
    } else {
        go = ResourceManager::instance().InstantiateSceneObject(resId);
    }
    RavoCoinParticle* burst = go ? go->GetComponent<RavoCoinParticle>() : nullptr;
    if (!burst) {
        if (go) {
            if (loggedNoParticle_.insert(resId).second)
                GameLogger::LogError(
                    fmt::format("RavoCoinResPool: coin burst {} has no RavoCoinParticle", resId));
            engine::Destroy(go);
        }
        if (onEnd) onEnd(nullptr);
        return nullptr;
    }
    go->transform().SetPosition(start);
    burst->isTopSeat = isTopSeat;
    burst->aimpos = aim;
    burst->cubesize = spread;
    burst->ptsize = coinSize;
    burst->coinnumber = count;
    burst->m_moveRotate = kind != CoinResKind::Jiangquan;
    // Replaces the callback of an earlier flight. The pool is touched only while life_ exists, but
    // onEnd runs either way, after the burst has been parked and may already be launched again.
    burst->onCoinMoveEnd = [this, life = std::weak_ptr<int>(life_), onEnd](engine::SceneObject* obj) {
        if (!life.expired()) Recycle(obj);
        if (onEnd) onEnd(obj);
    };
    burst->StartFly();
    return go;
}

void RavoCoinResPool::Preload(CoinResKind kind, std::int32_t count, const engine::Vector3& start,
                              const engine::Vector3& aim) {
    engine::SceneObject* go = ResourceManager::instance().InstantiateSceneObject(GetResId(kind));
    if (!go) return;
    go->transform().SetPosition(start);
    go->SetActive(false);
    if (auto* burst = go->GetComponent<RavoCoinParticle>()) {
        burst->aimpos = aim;
        burst->coinnumber = count;
        burst->onCoinMoveEnd = [this, life = std::weak_ptr<int>(life_)](engine::SceneObject* obj) {
            if (!life.expired()) Recycle(obj);
        };
    }
    parked_.emplace_back(go);
}

void RavoCoinResPool::Recycle(engine::SceneObject* burst) {
    // A burst being destroyed must not be parked. Any other call adds an entry, so a burst should
    // come here once per flight.
    if (!burst || burst->isDestroyPending()) return;
    // The hook runs before the burst is switched off and queued.
    OnRecycle(burst);
    burst->SetActive(false);
    parked_.emplace_back(burst);
}

void RavoCoinResPool::Clear() {
    for (auto& p : parked_)
        if (engine::SceneObject* go = p.Get()) engine::Destroy(go);
    parked_.clear();
}

}  // namespace client
