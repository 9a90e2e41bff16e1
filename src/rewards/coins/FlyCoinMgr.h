#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"
#include "foundation/config/GlobalCfg.h"
#include "rewards/coins/IFlyCoinPool.h"

namespace client {

class FlyCoinPool;

// Throws the coins of a win from the dying fish to the winner's seat: one
// coin pool per chair 1 to 4 (sprite coins, or a particle burst for the
// Particle type), a voucher pool, the root the coins go under, and a
// throttle on the coin sound.
class FlyCoinMgr {
public:
    static constexpr float kCoinAudioWindow = 0.03f;
    static constexpr float kCoinAudioStep = 0.003f;
    static constexpr std::int32_t kFirstChair = 1;
    static constexpr std::int32_t kLastChair = 4;

    static FlyCoinMgr& instance();

    // Listens to "SET_COIN_ICON_TRANS", "SET_JIANGQUAN_ICON_TRANS" and
    // "SELF_LEAVE_ROOM"; the type and interval come from the global
    // configuration, the sound throttle's switch from the scripts.
    void Init();
    void SetFlyCoinType(FlyCoinType type);
    // The coins of one win; onArrived gets [chair, multiple, gold].
    void CreateFlyCoin(std::int32_t chairId, bool isTopSeat, const engine::Vector3& position,
                       std::int32_t coinCount, std::int32_t multiple, std::int64_t gold,
                       FlyCoinEffEvent onArrived);
    // Not processed: logs "Not PROCESS..".
    void CreateFlyCoin(std::int32_t chairId, bool isTopSeat, std::int32_t popupType,
                       const engine::Vector3& position, std::int32_t coinCount, std::int32_t multiple,
                       std::int64_t gold, float interval, FlyCoinEffEvent onArrived);
    void CreateJiangQuan(const engine::Vector3& position, std::int32_t coinCount, std::int32_t multiple,
                         std::int64_t gold);
    // Destroys the coin root with every coin under it, clears the chair
    // pools and forgets the voucher pool.
    void ClearAll();
    void RestCoinType(std::int32_t chairId, CoinResKind kind);
    void SetCoinIconTrans(const engine::ValueList& args);
    void SetJiangQuanIconTrans(const engine::ValueList& args);
    bool CheckCanPlayCoinAudio();
    // Made on first need: "CoinRoot" for particles, else the UI panel "CoinUIRoot".
    engine::SceneObject* coinRoot();

    float lastPlayCoinAudioTime() const { return lastPlayCoinAudioTime_; }
    void SetLastPlayCoinAudioTime(float t) { lastPlayCoinAudioTime_ = t; }
    FlyCoinType flyCoinType() const { return curType_; }
    float flyCoinInterval() const { return coinInterval_; }
    bool coinAudioSwitch() const { return audioSwitch_; }
    void SetCoinAudioSwitch(bool on) { audioSwitch_ = on; }
    IFlyCoinPool* GetPool(std::int32_t chairId) const;
    FlyCoinPool* voucherPool() const { return voucherPool_.get(); }
    // Back to the state before the first Init (tests).
    void Reset();

private:
    FlyCoinPool& VoucherPool();
    void OnSelfLeaveRoom(const engine::ValueList& args);
    IFlyCoinPool* PoolOrLog(std::int32_t chairId) const;

    std::map<std::int32_t, std::unique_ptr<IFlyCoinPool>> pools_;
    std::unique_ptr<FlyCoinPool> voucherPool_;
    engine::Ref<engine::SceneObject> coinRoot_;
    engine::Ref<engine::SceneObject> particleRoot_;
    engine::Ref<engine::SceneObject> uiRoot_;
    FlyCoinType curType_ = FlyCoinType::Single;
    float coinInterval_ = 0.03f;
    float lastPlayCoinAudioTime_ = -1e9f;
    float audioStep_ = 0;
    bool audioSwitch_ = false;
    bool listening_ = false;
};

}  // namespace client
