/*
 * Throws a win as separate sprite coins. CreateFlyCoin puts what the win needs into a shared Batch
 * and schedules one delayed start per coin; SpawnOne then takes a parked or new coin and sends it
 * to the icon. On landing the coin is parked again and the batch's pending count drops, and the
 * win's callback runs when it reaches zero. The batch is held by the scheduled calls and the
 * flying coins, so it outlives CreateFlyCoin.
 */
#include "rewards/coins/FlyCoinSpawner.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client {

// The object's address keeps the tag distinct among living spawners, so Cancel hits only this
// one's delayed starts.
FlyCoinSpawner::FlyCoinSpawner() : tag_(fmt::format("FlyCoinSpawner#{}", static_cast<const void*>(this))) {}

FlyCoinSpawner::~FlyCoinSpawner() {
    // The delayed starts hold a raw this and must not run once the spawner is destroyed.
    DelayCallMgr::Cancel(tag_);
}

void FlyCoinSpawner::SetCoinIconTrans(engine::SceneObject* icon) {
    // The panel made beside the icon replaces the coin parent, so between this method and
    // SetCoinRoot the later call decides where new coins go.
    coinIcon_ = icon;
    if (icon)
        if (engine::SceneObject* panel =
                SpecialUiFactory::MakePanel(icon->parent(), "FlyCoinPool", engine::Vector3(), true))
            coinParent_ = panel;
}

void FlyCoinSpawner::SetCoinRoot(engine::SceneObject* root) {
    coinParent_ = root;
}

void FlyCoinSpawner::SetCoinKind(CoinResKind kind) {
    coinResId_ = kind == CoinResKind::Gold ? kGoldCoinRes : kOtherCoinRes;
}

void FlyCoinSpawner::Clear() {
    DelayCallMgr::Cancel(tag_);
    // Reaches parked coins only; those in flight are not in the list and still land and count for
    // their win.
    for (auto& coin : parked_)
        if (FlyCoinAnimate* c = coin.Get()) engine::Destroy(c->sceneObject());
    parked_.clear();
}

void FlyCoinSpawner::CreateFlyCoin(bool, std::int32_t popupType, const engine::Vector3& position,
                                   std::int32_t coinCount, std::int32_t multiple, std::int64_t,
                                   float interval, FlyCoinEffEvent onArrived, engine::ValueList userData) {
    if (!FlyCoinConfig::instance().GetCurrentRow() || !coinIcon_) return;
    auto batch = std::make_shared<Batch>();
    batch->coinCount = coinCount;
    batch->position = position;
    batch->popupType = popupType;
    batch->userData = std::move(userData);
    batch->rule = FlyCoinCountRule::SelectRule(multiple, 0);
    batch->slots = static_cast<std::int32_t>(batch->rule.BuildPositions().size());
    batch->coinSize = FlyCoinConfig::instance().GetCoinSize(multiple);
    batch->onArrived = std::move(onArrived);
    // A rule without positions ends the win here, before anything is scheduled, and keeps the
    // modulo in SpawnOne from dividing by zero.
    if (batch->slots == 0) return;
    batch->pending = coinCount;
    // Coin i starts after i times the interval: at 0.03 s the first goes with no delay and the
    // fifth after 0.12 s.
    for (std::int32_t i = 0; i < coinCount; ++i)
        DelayCallMgr::Call(
            tag_, [this, batch, i] { SpawnOne(batch, i); }, static_cast<float>(i) * interval, true);
}

void FlyCoinSpawner::SpawnOne(const std::shared_ptr<Batch>& batch, std::int32_t) {
    if (batch->slots == 0) return;
    FlyCoinAnimate* coin = Take();
    if (!coin) {
        // A coin that could not be made counts as landed; otherwise pending would never reach zero
        // and the win's callback would be lost.
        CoinDone(batch);
        return;
    }
    // From the fish on the screen to the UI plane, in the coin parent's space.
    engine::Vector3 spawn = batch->position;
    engine::Camera* mainCam = GlobalObjs::s_mainCam.Get();
    engine::Camera* uiCam = GlobalObjs::s_nguiCam.Get();
    if (mainCam && uiCam) {
        engine::Vector3 screen = mainCam->WorldToScreenPoint(batch->position);
        // The depth measured by the main camera has no meaning for the UI camera, so only x and y
        // are carried over.
        screen.z = 0;
        spawn = uiCam->ScreenToWorldPoint(screen);
    }
    if (engine::SceneObject* parent = coin->sceneObject()->parent())
        spawn = parent->transform().InverseTransformPoint(spawn);
    // Slots are reused in turn: with 5 slots, nextSlot 7 gives slot 2. The counter moves on only
    // after a coin has started, so a failed one leaves no gap in the layout.
    const std::int32_t slot = batch->nextSlot % batch->slots;
    const auto& positions = batch->rule.BuildPositions();
    const engine::Vector3 offset = slot < static_cast<std::int32_t>(positions.size())
                                       ? positions[static_cast<size_t>(slot)]
                                       : engine::Vector3();
    const engine::SceneObject* icon = coinIcon_.Get();
    const engine::Vector3 target = icon ? icon->transform().position() : coin->transform().position();
    // The weak pointer tells on landing whether the spawner still exists. If it is gone, the coin
    // is not parked, but the shared batch is still counted down so the win completes.
    coin->StartCoin(
        batch->popupType, nullptr,
        [this, life = std::weak_ptr<int>(life_), batch](FlyCoinAnimate* c, const engine::Value&) {
            if (!life.expired())
                OnCoinArrived(c, batch);
            else
                CoinDone(batch);
        },
        true, engine::Value(), batch->coinSize, spawn, offset, target, 1.0f);
    batch->nextSlot += 1;
}

FlyCoinAnimate* FlyCoinSpawner::Take() {
    while (!parked_.empty()) {
        FlyCoinAnimate* coin = parked_.front().Get();
        parked_.pop_front();
        // A parked coin may have been destroyed along with its parent; its empty reference is
        // dropped and the next one tried.
        if (!coin) continue;
        coin->sceneObject()->SetActive(true);
        return coin;
    }
    engine::SceneObject* go = ResourceManager::instance().InstantiateSceneObject(coinResId_);
    if (!go) return nullptr;
    go->SetActive(true);
    go->SetParent(coinParent_.Get(), false);
    FlyCoinAnimate* coin = go->GetComponentInChildren<FlyCoinAnimate>(true);
    if (!coin) {
        // insert reports true only the first time, so a faulty resource is logged once per spawner
        // and not for each coin.
        if (loggedNoAnimate_.insert(coinResId_).second)
            GameLogger::LogError(
                fmt::format("FlyCoinSpawner: coin resource {} has no FlyCoinAnimate", coinResId_));
        engine::Destroy(go);
    }
    return coin;
}

void FlyCoinSpawner::Recycle(FlyCoinAnimate* coin) {
    engine::SceneObject* go = coin->sceneObject();
    if (go->activeSelf()) go->SetActive(false);
    parked_.emplace_back(coin);
}

void FlyCoinSpawner::OnCoinArrived(FlyCoinAnimate* coin, const std::shared_ptr<Batch>& batch) {
    // Parked before counting, so the coin is already available again when the win's callback runs.
    Recycle(coin);
    CoinDone(batch);
}

void FlyCoinSpawner::CoinDone(const std::shared_ptr<Batch>& batch) {
    // With 3 coins the callback runs on the third landing, whatever the order in which they
    // arrive.
    if (--batch->pending == 0 && batch->onArrived) batch->onArrived(batch->userData);
}

}  // namespace client
