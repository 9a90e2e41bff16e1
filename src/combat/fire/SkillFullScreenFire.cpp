/*
 * Sweeps the gun through a half circle of shells, then rains nets on random screen points. Fire
 * announces the shot and starts FanStep, which reschedules itself through delayed calls until the
 * sweep is done and then starts the Rain routine. Rain plays the nets, reports the catches and
 * ends the skill. The shells are for show: hits come from the nets alone.
 */
#include "combat/fire/SkillFullScreenFire.h"

#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/hit/ColliderManager.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

using engine::SceneObject;
using engine::Value;
using engine::Vector3;

void SkillFullScreenFire::Fire() {
    state = SkillState::Fireing;
    if (onFire_) onFire_();
    // Only the local player's skill sends the shot to the scripts. It goes out before FanStep
    // overwrites the angle, so it carries the angle the gun had when fired.
    if (isMe) {
        const engine::Vector2 m = PointerPosition();
        targetPos = ScreenToWorld(m);
        LuaCallHelper::CallLuaFunction(
            "RoomGameMgrHelper.SendFire",
            {Value(bulletType), Value(angle), Value(factor), ToScript(Vector3(m.x, m.y, 0))});
    }
    ClearChargeEffect();
    FanStep(0);
}

void SkillFullScreenFire::FanStep(std::int32_t r) {
    angle = r;
    AimGuns();
    PlayFireAni();
    if (SceneObject* shell = PlaceShell()) {
        const Vector3 to = shell->transform().forward().normalized() * 5.0f;
        // The shell may be destroyed before its one-second flight ends, so the tween's callback
        // checks a Ref instead of using the raw pointer.
        engine::Ref<SceneObject> ref(shell);
        engine::Tweens::LocalMove(shell->transform(), to, 1)->SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (SceneObject* s = ref.Get()) engine::Destroy(s);
        });
    }
    // Guards the delayed call: a skill destroyed or ended during the wait stops the sweep there.
    engine::Ref<engine::Object> self(this);
    DelayCallMgr::Call(
        [self, this, r] {
            if (!self || state == SkillState::End) return;
            // Steps run at 0, 30 and so on up to 180, seven in all; at 180 the next would be 210,
            // so the rain begins, about 1.05 s after Fire.
            if (r + 30 > 180)
                StartRoutine(Rain());
            else
                FanStep(r + 30);
        },
        0.15f);
}

engine::Routine SkillFullScreenFire::Rain() {
    // Without nets the loop below still waits out its steps, so the skill lasts as long and ends
    // normally.
    netCount_ = resCfg ? static_cast<std::int32_t>(resCfg->m_netList.size()) : 0;
    hitCount_ = 0;
    if (netCount_ == 0)
        GameLogger::LogError("SkillFullScreenFire: no net in the resource row, skill: " +
                             std::to_string(cfg ? cfg->skill_id : 0));
    const float range = cfg ? cfg->range : 0;
    const std::int32_t most = cfg ? cfg->attacktimes : 0;
    for (rainStep_ = 0; rainStep_ < 20; ++rainStep_) {
        if (netCount_ > 0) {
            const std::int32_t id =
                resCfg->m_netList[static_cast<size_t>(engine::Random::Range(0, netCount_))];
            // Keeps the nets' centres about 50 pixels inside the screen edges.
            const int x = engine::Random::Range(50, engine::Screen::width() - 50);
            const int y = engine::Random::Range(50, engine::Screen::height() - 50);
            SceneObject* net = ParticleManager::instance().PlayParticle(
                id, ScreenToWorld({static_cast<float>(x), static_cast<float>(y)}), 0.5f);
            ColliderManager* hits = ColliderManager::existing();
            // Only even steps may catch, so there are at most ten tries. A null result does not
            // use up attacktimes: with a limit of 3, tries go on until three have returned a list
            // or the steps run out.
            if (rainStep_ % 2 == 0 && hitCount_ < most && net && hits) {
                ++catchTries_;
                if (const TransformList* caught = hits->CatchFishUseOneNet(&net->transform(), range)) {
                    ++hitCount_;
                    OnSkillHit(*caught);
                }
            }
        }
        // Twenty waits of 0.06 s plus the closing 0.4 s make the rain last about 1.6 s.
        co_await engine::WaitForSeconds(0.06f);
    }
    co_await engine::WaitForSeconds(0.4f);
    EndSkill();
}

}  // namespace client
