/*
 * Drives a beam whose line runs through a moving trail of points. Each frame Update settles the
 * cannon's angle, aims the guns, tests for a catch and then steps the points with that angle;
 * LateUpdate redraws the line from them. The local angle follows the pointer and is batched for
 * the scripts, while other players' angles come from the queue filled by OnSyncFireData.
 */
#include "combat/fire/SkillTwistLaser.h"

#include <cmath>

#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/hit/ColliderManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/TweenLineRendererWidth.h"

namespace client {

using engine::SceneObject;
using engine::Value;
using engine::Vector3;

void SkillTwistLaser::Init(ISoldier& owner, SkillCfgItem* cfgItem, SkillResCfgItem* resItem, Callback onFire,
                           Callback onEnd) {
    BaseSkill::Init(owner, cfgItem, resItem, std::move(onFire), std::move(onEnd));
    points_.Reset();
    attackTimer_ = 0;
    // Already at the limit, so the first firing frame sends a batch.
    syncTimer_ = 0.3f;
    toSend_.clear();
    received_.clear();
}

void SkillTwistLaser::Fire() {
    BaseSkill::Fire();
    timing = true;
    SceneObject* beam = resCfg ? ResourceManager::instance().InstantiateSceneObject(resCfg->bullet) : nullptr;
    if (beam) {
        beam->SetParent(sceneObject(), false);
        beam_ = engine::Ref<SceneObject>(beam);
    } else {
        GameLogger::LogError("SkillTwistLaser beam " + std::to_string(resCfg ? resCfg->bullet : 0) +
                             " cannot be made");
    }
    // Comes before the return for a missing beam, because the points also feed the hit test: the
    // skill can catch without a visible line.
    InitPointRoot();
    if (!beam) return;
    engine::LineRenderer* line = beam->GetComponentInChildren<engine::LineRenderer>(true);
    if (!line) GameLogger::LogError("SkillTwistLaser beam without a line renderer: " + beam->name());
    line_ = engine::Ref<engine::LineRenderer>(line);
    const Vector3 p0 = skillGun ? skillGun->transform().TransformPoint({0, 1, -6.4f})
                                : sceneObject()->transform().position();
    const float theta = static_cast<float>(isTopSeat ? angle + 180 : angle) * kPi / 180.0f;
    beam->transform().SetPosition(p0);
    if (line) {
        line->positions = {p0, p0 + Vector3(-std::cos(theta), std::sin(theta), 0) * 100.0f};
        const float range = cfg ? cfg->range : 0;
        // The width tween is begun on the beam object, so it is used only when the line sits there
        // and not on a child. A range of 50 gives the widths 0.5 and 0.05.
        if (line->sceneObject() == beam) {
            TweenLineRendererWidth* t = TweenLineRendererWidth::Begin(beam, 2, range * 0.01f, range * 0.001f);
            if (t) t->delay = 3;
        }
    }
    beam->SetActive(false);  // it shows once two points fly
}

void SkillTwistLaser::InitPointRoot() {
    points_.Init(sceneObject(),
                 skillGun ? skillGun->transform().position() : sceneObject()->transform().position());
}

void SkillTwistLaser::Update() {
    BaseSkill::Update();
    // The base update runs first, so a skill it has just ended is neither steered nor tested
    // again.
    if (state != SkillState::Fireing) return;
    const float dt = engine::Time::deltaTime();
    if (isMe) {
        const engine::Vector2 m = PointerPosition();
        const std::int32_t aim = AngleTo(m);
        if (aim != angle) {
            // The turn is limited to one degree a frame: from 90 to an aim of 120 takes 30 frames.
            // Only changed angles are queued, yet a batch goes out every 0.3 s even when empty.
            angle += aim > angle ? 1 : -1;
            targetPos = ScreenToWorld(m);
            toSend_.push_back(angle);
        }
        syncTimer_ += dt;
        if (syncTimer_ >= 0.3f) {
            engine::ValueList list;
            for (std::int32_t a : toSend_) list.push_back(Value(a));
            LuaCallHelper::CallLuaFunction("RoomGameMgrHelper.SendSkillFireRotSync",
                                           {Value(uid), ToScriptList(list), Value(cfg ? cfg->skill_id : 0)});
            syncTimer_ = 0;
            toSend_.clear();
        }
    } else if (!received_.empty()) {
        const float to = static_cast<float>(received_.front());
        received_.pop_front();
        // One received angle is used per frame and reached over two frame times. The angle is
        // whole, hence the rounding of the tweened value.
        engine::Tweens::Float(
            static_cast<float>(angle), to, 2 * dt,
            [this](float v) { angle = static_cast<std::int32_t>(std::lround(v)); }, this)
            ->SetEase(engine::Ease::Linear);
    }
    AimGuns();
    // A line needs two points, so the attack timer stands still until then.
    if (points_.count() > 1) {
        attackTimer_ += dt;
        if (attackTimer_ > 0.3f && cfg && attackCount_ < cfg->attacktimes) {
            // The remainder carries over, 0.35 leaving 0.05, which keeps the average pace near 0.3
            // s.
            attackTimer_ = std::fmod(attackTimer_, 0.3f);
            Catch();
        }
    }
    PlaceBulletEffect();
    // Last, so that the catch above tests the points as the previous frame left them.
    points_.Step(dt, angle, isTopSeat);
}

void SkillTwistLaser::LateUpdate() {
    points_.UpdateLine(beam_.Get(), line_.Get());
}

void SkillTwistLaser::Catch() {
    // Counts every attempt, whereas attackCount_ rises only when the test returns a list; misses
    // therefore don't use up the attack count.
    ++catchTests_;
    ColliderManager* hits = ColliderManager::existing();
    if (!hits) return;
    const TransformList* caught = hits->CatchFishUseTwistLaserNet(points_.Positions(), cfg ? cfg->range : 0);
    if (!caught) return;
    ++attackCount_;
    OnSkillHit(*caught);
}

void SkillTwistLaser::OnTimeOut() {
    EndSkill();
    toSend_.clear();
    received_.clear();
}

void SkillTwistLaser::OnSyncFireData(const engine::ValueList& args) {
    if (!IsSyncForMe(args) || args.size() < 3) return;
    if (!ReadInts(args[2], scratch_)) return;
    // Replaces angles not yet replayed rather than adding to them.
    received_.assign(scratch_.begin(), scratch_.end());
}

}  // namespace client
