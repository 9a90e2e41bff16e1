/*
 * Flies a shell to the aimed point, swaps it for a ball and lets the player steer that ball while
 * it catches. FixedUpdate makes the swap, Update steers and times the catches, and LateUpdate
 * moves the ball along its current glide. The local player's ball follows the pointer and its
 * points are sent to the scripts in batches; another player's ball takes its points from the queue
 * that OnSyncFireData fills.
 */
#include "combat/fire/SkillRolllBall.h"

#include <cmath>

#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/hit/ColliderManager.h"
#include "combat/table/SeatManager.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

using engine::SceneObject;
using engine::Value;
using engine::Vector3;

void SkillRolllBall::Init(ISoldier& owner, SkillCfgItem* cfgItem, SkillResCfgItem* resItem, Callback onFire,
                          Callback onEnd) {
    BaseSkill::Init(owner, cfgItem, resItem, std::move(onFire), std::move(onEnd));
    catchTimer_ = 0;
    // Starts full, so the first steered frame sends its point at once.
    syncTimer_ = 0.3f;
    outgoing_.clear();
    incoming_.clear();
}

void SkillRolllBall::Fire() {
    BaseSkill::Fire();
    shell_.Launch(PlaceShell(), targetPos, cfg ? static_cast<float>(cfg->speed) : 0.0f);
}

void SkillRolllBall::FixedUpdate() {
    SceneObject* s = shell_.node.Get();
    // The swap happens once: afterwards the shell node is empty, even if no ball was made.
    if (!s || state == SkillState::End || ball_ || !shell_.Passed(targetPos)) return;
    if (resCfg && !resCfg->m_netList.empty()) {
        ball_ = engine::Ref<SceneObject>(ParticleManager::instance().PlayParticle(
            resCfg->m_netList.front(), s->transform().position(), cfg ? cfg->duration : 0));
    } else {
        GameLogger::LogError("SkillRolllBall: no net in the resource row, skill: " +
                             std::to_string(cfg ? cfg->skill_id : 0));
    }
    timing = true;  // a ball that could not be made still ends on time
    engine::Destroy(s);
    shell_.node.Reset();
}

void SkillRolllBall::Update() {
    BaseSkill::Update();
    const float dt = engine::Time::deltaTime();
    shell_.Move(dt);
    if (!ball_) return;
    if (state == SkillState::Fireing) Steer(dt);
    catchTimer_ += dt;
    // Integer division allows two hits per attack: with attacktimes 3, counts 0 to 5 pass and 6
    // stops. Only tests that return a list raise the count.
    if (catchTimer_ > 0.4f && cfg && hitCount_ / 2 < cfg->attacktimes) {
        // Keeps the remainder but makes up no missed catches: a timer at 1.0 drops to 0.2 after
        // one catch.
        catchTimer_ = std::fmod(catchTimer_, 0.4f);
        Catch();
    }
}

void SkillRolllBall::MoveBallTo(const Vector3& world, float seconds) {
    SceneObject* ball = ball_.Get();
    if (!ball) return;
    SceneObject* parent = ball->parent();
    // Each call restarts the glide from where the ball is now. Steered every 0.02 s with a 0.1 s
    // glide, the ball covers a fifth of the remaining gap per frame and so trails the pointer
    // smoothly.
    glide_.from = ball->transform().localPosition();
    glide_.to = parent ? parent->transform().InverseTransformPoint(world) : world;
    glide_.duration = seconds;
    glide_.elapsed = 0;
    glide_.active = true;
}

void SkillRolllBall::LateUpdate() {
    SceneObject* ball = ball_.Get();
    if (!glide_.active || !ball) return;
    glide_.elapsed += engine::Time::deltaTime();
    // A glide without length jumps to its end instead of dividing by zero.
    const float t = glide_.duration > 0 ? glide_.elapsed / glide_.duration : 1.0f;
    ball->transform().SetLocalPosition(Vector3::Lerp(glide_.from, glide_.to, t));
    if (t >= 1) glide_.active = false;
}

void SkillRolllBall::Steer(float dt) {
    if (isMe) {
        const Vector3 p = ScreenToWorld(PointerPosition());
        MoveBallTo(p, 0.1f);
        outgoing_.push_back(p);
        syncTimer_ += dt;
        if (syncTimer_ >= 0.3f) {
            engine::ValueList points;
            for (const Vector3& q : outgoing_) points.push_back(ToScript(q));
            LuaCallHelper::CallLuaFunction(
                "RoomGameMgrHelper.SendSkillFirePosSync",
                {Value(uid), ToScriptList(points), Value(cfg ? cfg->skill_id : 0)});
            syncTimer_ = 0;
            outgoing_.clear();
        }
        return;
    }
    if (incoming_.empty()) return;
    Vector3 q = incoming_.front();
    incoming_.pop_front();
    // A player across the table sees the pool turned by half a circle, and points arrive scaled by
    // 100000: (200000, -100000) becomes (-2, 1).
    if (SeatManager::instance().IsUiTopSeat(chairId)) {
        q.x = -q.x;
        q.y = -q.y;
    }
    MoveBallTo(q / 100000.0f, 2 * dt);
}

void SkillRolllBall::Catch() {
    SceneObject* ball = ball_.Get();
    ColliderManager* hits = ColliderManager::existing();
    if (!ball || !hits) return;
    const TransformList* caught = hits->CatchFishUseOneNet(&ball->transform(), cfg ? cfg->range : 0);
    if (!caught) return;
    ++hitCount_;
    OnSkillHit(*caught);
}

void SkillRolllBall::OnTimeOut() {
    EndSkill();
    outgoing_.clear();
    incoming_.clear();
}

void SkillRolllBall::OnSyncFireData(const engine::ValueList& args) {
    if (!IsSyncForMe(args) || args.size() < 2) return;
    if (!ReadPoints(args[1], scratch_)) return;
    // A new batch replaces the points not yet played, so a slow client doesn't fall further
    // behind; an unreadable batch leaves the queue as it was.
    incoming_.assign(scratch_.begin(), scratch_.end());
}

}  // namespace client
