/*
 * Routes coin effects to one pool per seat, plus a separate pool for vouchers, and keeps the scene
 * root their coins hang under. Init registers the event handlers and builds the seat pools through
 * SetFlyCoinType; icon events then tell a pool where its coins should go, and the create calls
 * pass wins on to it. Pools and root depend on the coin type in use, so a change of type clears
 * the old effects and builds both anew. Leaving the room clears the effects but keeps the seat
 * pools.
 */
#include "rewards/coins/FlyCoinMgr.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/FlyCoinPool.h"
#include "rewards/coins/FlyCoinSpawner.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client {

namespace {
// A whole number of the event's arguments, or none.
std::optional<std::int64_t> WholeArg(const engine::ValueList& args, size_t i) {
    // Refuses fractions, NaN (it differs from itself) and anything beyond 2147483647 in size,
    // infinities included, so callers can narrow the result to 32 bits. 3.0 gives 3, while 3.5
    // gives none.
    if (i >= args.size() || !args[i].IsNumber()) return std::nullopt;
    const double d = args[i].AsNumber();
    if (std::trunc(d) != d || std::abs(d) > 2147483647.0) return std::nullopt;
    return static_cast<std::int64_t>(d);
}
engine::SceneObject* ObjectArg(const engine::ValueList& args, size_t i) {
    return i < args.size() ? args[i].As<engine::SceneObject>() : nullptr;
}
}  // namespace

FlyCoinMgr& FlyCoinMgr::instance() {
    static FlyCoinMgr s;
    return s;
}

void FlyCoinMgr::Init() {
    // Guards against registering the handlers twice when Init runs again. Reset leaves the flag
    // set, because the registrations stay in place through it.
    if (!listening_) {
        listening_ = true;
        auto& d = EventDispatcher::instance();
        d.Regist(std::string(GameEventNames::SET_COIN_ICON_TRANS),
                 MyEventHandler::Bind(this, &FlyCoinMgr::SetCoinIconTrans));
        d.Regist(std::string(GameEventNames::SET_JIANGQUAN_ICON_TRANS),
                 MyEventHandler::Bind(this, &FlyCoinMgr::SetJiangQuanIconTrans));
        d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
                 MyEventHandler::Bind(this, &FlyCoinMgr::OnSelfLeaveRoom));
    }
    const auto& g = GlobalCfg::instance();
    SetFlyCoinType(g.fly_coin_type);
    // Without the parameter block the interval keeps its earlier value; the audio switch likewise
    // stays as it was when the script call returns nothing.
    if (g.m_fly_coin_param) coinInterval_ = g.m_fly_coin_param->time_inverval;
    auto result = LuaCallHelper::CallLuaFunction("Game.GetFlyCoinAudioSwitch");
    if (result && !result->empty()) audioSwitch_ = (*result)[0].AsBool();
}

void FlyCoinMgr::OnSelfLeaveRoom(const engine::ValueList&) {
    ClearAll();
}

void FlyCoinMgr::Reset() {
    ClearAll();
    pools_.clear();
    // ClearAll destroys the root in use; these two lines catch a particle or UI root that is still
    // alive without being the current one.
    if (engine::SceneObject* r = particleRoot_.Get()) engine::Destroy(r);
    if (engine::SceneObject* r = uiRoot_.Get()) engine::Destroy(r);
    particleRoot_.Reset();
    uiRoot_.Reset();
    // Setting the type back does not stop the next SetFlyCoinType from building: with the pools
    // gone, even a call with this same type goes through.
    curType_ = FlyCoinType::Single;
    coinInterval_ = 0.03f;
    // A time far in the past, so that the next audio check opens a new window.
    lastPlayCoinAudioTime_ = -1e9f;
    audioStep_ = 0;
    audioSwitch_ = false;
}

// A call with the type already in use and pools present changes nothing. New pools replace the old
// ones and know no icon yet, so the seats' icon events have to arrive after this call.
void FlyCoinMgr::SetFlyCoinType(FlyCoinType type) {
    if (type != curType_) {
        ClearAll();
        curType_ = type;
    } else if (!pools_.empty()) {
        return;
    }
    // Comes before any coin is created, since the popup type and the sizes are read from the row
    // selected here. The table must be loaded by then.
    FlyCoinConfig::instance().SelectType(type);
    for (std::int32_t chair = kFirstChair; chair <= kLastChair; ++chair) {
        std::unique_ptr<IFlyCoinPool> pool;
        if (type == FlyCoinType::Particle)
            pool = std::make_unique<FlyCoinPool>();
        else
            pool = std::make_unique<FlyCoinSpawner>();
        pool->SetCoinKind(CoinResKind::Gold);
        pool->SetCoinRoot(coinRoot());
        pools_[chair] = std::move(pool);
    }
    coinRoot();
}

// Creates the root on first use and again after ClearAll. coinRoot_ refers to the same object as
// particleRoot_ or uiRoot_, whichever fits curType_; while it is alive the type is not looked at,
// so a type change must clear it first.
engine::SceneObject* FlyCoinMgr::coinRoot() {
    if (engine::SceneObject* root = coinRoot_.Get()) return root;
    if (curType_ == FlyCoinType::Particle) {
        if (!particleRoot_) particleRoot_ = engine::SceneObject::Create("CoinRoot");
        coinRoot_ = particleRoot_;
    } else {
        if (!uiRoot_) {
            engine::SceneObject* panel = SpecialUiFactory::MakePanel(GlobalObjs::s_gamePanel.Get(),
                                                                     "CoinUIRoot", engine::Vector3(), false);
            // Without the game's UI the coins still need a parent.
            uiRoot_ = panel ? panel : engine::SceneObject::Create("CoinUIRoot");
        }
        coinRoot_ = uiRoot_;
    }
    return coinRoot_.Get();
}

IFlyCoinPool* FlyCoinMgr::GetPool(std::int32_t chairId) const {
    auto it = pools_.find(chairId);
    return it == pools_.end() ? nullptr : it->second.get();
}

IFlyCoinPool* FlyCoinMgr::PoolOrLog(std::int32_t chairId) const {
    IFlyCoinPool* pool = GetPool(chairId);
    if (!pool) GameLogger::LogError("cant get flyCoinPool, chairId: " + std::to_string(chairId));
    return pool;
}

// A seat without a pool or a count below 1 is logged and dropped, and onArrived is then not called
// from here. Without a current table row the popup type is 0.
void FlyCoinMgr::CreateFlyCoin(std::int32_t chairId, bool isTopSeat, const engine::Vector3& position,
                               std::int32_t coinCount, std::int32_t multiple, std::int64_t gold,
                               FlyCoinEffEvent onArrived) {
    IFlyCoinPool* pool = PoolOrLog(chairId);
    if (!pool) return;
    if (coinCount <= 0) {
        GameLogger::LogError("FlyCoinMgr CreateFlyCoin coin count " + std::to_string(coinCount) +
                             " <= 0, chairId: " + std::to_string(chairId));
        return;
    }
    const std::int32_t popupType = FlyCoinConfig::instance().popupType();
    // The order is seat, multiple, gold; code that reads the user data has to use the same
    // positions.
    engine::ValueList userData{engine::Value(chairId), engine::Value(multiple), engine::Value(gold)};
    pool->CreateFlyCoin(isTopSeat, popupType, position, coinCount, multiple, gold, coinInterval_,
                        std::move(onArrived), std::move(userData));
}

void FlyCoinMgr::CreateFlyCoin(std::int32_t chairId, bool, std::int32_t, const engine::Vector3&, std::int32_t,
                               std::int32_t, std::int64_t, float, FlyCoinEffEvent) {
    if (GetPool(chairId)) GameLogger::LogError("Not PROCESS..");
}

// Built on demand, because ClearAll deletes it. A rebuilt pool has the kind and the root but no
// icon, so the voucher icon event must be sent again after a clear.
FlyCoinPool& FlyCoinMgr::VoucherPool() {
    if (!voucherPool_) {
        voucherPool_ = std::make_unique<FlyCoinPool>();
        voucherPool_->SetCoinKind(CoinResKind::Jiangquan);
        voucherPool_->SetCoinRoot(coinRoot());
    }
    return *voucherPool_;
}

// Vouchers belong to no seat, hence no top-seat flag, no arrival callback and empty user data.
void FlyCoinMgr::CreateJiangQuan(const engine::Vector3& position, std::int32_t coinCount,
                                 std::int32_t multiple, std::int64_t gold) {
    VoucherPool().CreateFlyCoin(false, FlyCoinConfig::instance().popupType(), position, coinCount, multiple,
                                gold, coinInterval_, nullptr, {});
}

// The seat pools survive but still hold the root destroyed here, until SetCoinIconTrans gives them
// a new one.
void FlyCoinMgr::ClearAll() {
    if (engine::SceneObject* root = coinRoot_.Get()) engine::Destroy(root);
    // Both comparisons need coinRoot_, so it is reset after them. Dropping the matching handle
    // makes coinRoot() create a new object instead of reusing the destroyed one.
    if (coinRoot_.Get() == particleRoot_.Get()) particleRoot_.Reset();
    if (coinRoot_.Get() == uiRoot_.Get()) uiRoot_.Reset();
    coinRoot_.Reset();
    for (auto& [chair, pool] : pools_) pool->Clear();
    voucherPool_.reset();
}

void FlyCoinMgr::RestCoinType(std::int32_t chairId, CoinResKind kind) {
    if (IFlyCoinPool* pool = PoolOrLog(chairId)) {
        // Clear runs while the pool still has its old kind; the new kind applies from here on.
        pool->Clear();
        pool->SetCoinKind(kind);
    }
}

void FlyCoinMgr::SetCoinIconTrans(const engine::ValueList& args) {
    const auto chair = WholeArg(args, 0);
    engine::SceneObject* icon = ObjectArg(args, 1);
    const auto kind = WholeArg(args, 2);
    // All three arguments are checked before the pool is touched, so a malformed event leaves the
    // seat as it was.
    if (!chair || !icon || !kind) {
        GameLogger::LogError("FlyCoinMgr SET_COIN_ICON_TRANS needs [chair, icon, coin kind], got " +
                             std::to_string(args.size()) + " values");
        return;
    }
    IFlyCoinPool* pool = PoolOrLog(static_cast<std::int32_t>(*chair));
    if (!pool) return;
    // The root is handed over again because a clear since the pool was built may have destroyed
    // the earlier one; coinRoot() creates a replacement if needed.
    pool->SetCoinRoot(coinRoot());
    pool->SetCoinIconTrans(icon);
    pool->SetCoinKind(static_cast<CoinResKind>(*kind));
}

void FlyCoinMgr::SetJiangQuanIconTrans(const engine::ValueList& args) {
    engine::SceneObject* icon = ObjectArg(args, 0);
    if (!icon) {
        GameLogger::LogError("FlyCoinMgr SET_JIANGQUAN_ICON_TRANS needs [icon]");
        return;
    }
    VoucherPool().SetCoinIconTrans(icon);
}

// Thins out coin sounds within a time window; with the switch off every request passes. A true
// result counts as a play, so ask once per sound.
bool FlyCoinMgr::CheckCanPlayCoinAudio() {
    if (!audioSwitch_) return true;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - lastPlayCoinAudioTime_;
    // The window is measured from the play that opened it, not from the latest one, so steady
    // requests cannot extend it.
    if (elapsed >= kCoinAudioWindow) {
        lastPlayCoinAudioTime_ = now;
        audioStep_ = 0;
        return true;
    }
    // With a step of S, the opening play leaves the threshold at 0, so the next request passes at
    // once and raises it to S, the one after that waits for S, then 2S. The threshold grows by S
    // rather than from the current time, so after a pause several requests may pass in a row: at
    // 3S with the threshold at S, three do.
    if (elapsed >= audioStep_) {
        audioStep_ += kCoinAudioStep;
        return true;
    }
    return false;
}

}  // namespace client
