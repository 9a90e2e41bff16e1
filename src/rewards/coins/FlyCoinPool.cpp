/*
 * Throws a win as a single particle burst from the fish to the seat's coin icon. The win's
 * multiple selects the spread and the coin size, and the current configuration row gives speed,
 * lifetime and the two depths. Start and aim are both converted to world points of the main camera
 * before Launch gets them. The icon must have been set beforehand, while the root is fetched from
 * FlyCoinMgr on first use.
 */
#include "rewards/coins/FlyCoinPool.h"

#include "effects/audio/ZQAudioMgr.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/FlyCoinMgr.h"

namespace client {

namespace {
// A world point seen by `from` at its screen position, carried to `depth` in front of the main camera.
engine::Vector3 AtDepth(const engine::Vector3& world, const engine::Camera* from, float depth) {
    const engine::Camera* mainCam = GlobalObjs::s_mainCam.Get();
    // Without one of the cameras the point is used as it stands, so the burst still flies, only
    // without the depth correction.
    if (!from || !mainCam) return world;
    engine::Vector3 screen = from->WorldToScreenPoint(world);
    screen.z = depth;
    return mainCam->ScreenToWorldPoint(screen);
}
}  // namespace

void FlyCoinPool::CreateFlyCoin(bool isTopSeat, std::int32_t, const engine::Vector3& position,
                                std::int32_t coinCount, std::int32_t multiple, std::int64_t, float,
                                FlyCoinEffEvent onArrived, engine::ValueList userData) {
    engine::SceneObject* icon = coinIcon_.Get();
    // Icon and configuration row are both checked before Launch; if either is missing, no burst
    // starts and the callback does not run.
    if (!icon) {
        GameLogger::LogError("FlyCoinPool CreateFlyCoin m_coinTrans is null");
        return;
    }
    if (!coinRoot_) coinRoot_ = FlyCoinMgr::instance().coinRoot();
    const FlyCoinConfig& cfg = FlyCoinConfig::instance();
    const FlyCoinConfigItem* row = cfg.GetCurrentRow();
    if (!row) {
        GameLogger::LogError("FlyCoinPool cfgData is null");
        return;
    }
    const FlyCoinCountRule rule = FlyCoinCountRule::SelectRule(multiple, 0);
    const engine::Vector3 spread(rule.m_R1, rule.m_R2, rule.m_R3);
    const float coinSize = cfg.GetCoinSize(multiple);
    const engine::Vector3 start =
        AtDepth(position, GlobalObjs::s_mainCam.Get(), row->screenDistance1 - kDepthOffset);
    // The icon is seen by the UI camera and the fish by the main one. Going through the screen
    // position puts both in one world space; a screenDistance2 of 50 would set the aim 38 in front
    // of the main camera.
    const engine::Vector3 aim = AtDepth(icon->transform().position(), GlobalObjs::s_nguiCam.Get(),
                                        row->screenDistance2 - kDepthOffset);
    const float interval =
        GlobalCfg::instance().m_fly_coin_param ? GlobalCfg::instance().m_fly_coin_param->time_inverval : 0;
    // Owns the callback and its data, since the burst lands after this method has returned.
    auto onEnd = [onArrived = std::move(onArrived), userData = std::move(userData)](engine::SceneObject*) {
        if (onArrived) onArrived(userData);
    };
    if (engine::SceneObject* burst = Launch(isTopSeat, kind_, coinCount, onEnd, start, aim, row->flySpeed,
                                            row->particleLiveTime, spread, coinSize, interval))
        burst->SetParent(coinRoot_.Get(), true);
    // The throttle holds back only the sound; the burst has been launched already.
    if (FlyCoinMgr::instance().CheckCanPlayCoinAudio())
        ZQSystem::ZQAudioMgr::instance().PlaySoundRandomVolue(kCoinSound);
}

void FlyCoinPool::CreateFlyCoin(bool isTopSeat, std::int32_t coinCount, const engine::Vector3& start,
                                const engine::Vector3& aim, float flySpeed, float lifeTime,
                                const engine::Vector3& spread, float coinSize) {
    // Uses the manager's root when none is set here, without keeping it.
    if (engine::SceneObject* burst =
            Launch(isTopSeat, kind_, coinCount, nullptr, start, aim, flySpeed, lifeTime, spread, coinSize, 0))
        burst->SetParent(coinRoot_ ? coinRoot_.Get() : FlyCoinMgr::instance().coinRoot(), true);
}

void BigAwardBombCoinEff::Show(const engine::Vector3& position, std::int32_t particleId) {
    if (engine::SceneObject* go = ParticleManager::instance().PlayParticle(particleId, 5.0f))
        go->transform().SetPosition(position);
}

}  // namespace client
