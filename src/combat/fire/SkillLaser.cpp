/*
 * Runs a beam skill from the shot to its fade. Fire builds the beam and lays its line out from the
 * gun, then a delayed call runs Catch, which starts the skill's clock and delays the one hit test
 * a little further. Once the time is up, OnTimeOut starts the fade, and Update lowers the tint
 * each frame until it ends the skill. The delayed calls hold references to engine objects and test
 * them before use.
 */
#include "combat/fire/SkillLaser.h"

#include <cmath>

#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/hit/ColliderManager.h"
#include "effects/particles/ParticleManager.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

using engine::SceneObject;
using engine::Vector3;

void SkillLaser::Fire() {
    BaseSkill::Fire();
    SceneObject* beam = resCfg ? ResourceManager::instance().InstantiateSceneObject(resCfg->bullet) : nullptr;
    if (beam) {
        beam->SetParent(sceneObject(), false);
        beam_ = engine::Ref<SceneObject>(beam);
        engine::LineRenderer* line = beam->GetComponentInChildren<engine::LineRenderer>(true);
        if (!line) {
            GameLogger::LogError("SkillLaser beam without a line renderer: " + beam->name());
        } else {
            line_ = engine::Ref<engine::LineRenderer>(line);
            const Vector3 s = skillGun ? skillGun->transform().TransformPoint({0, 1, -6.4f})
                                       : sceneObject()->transform().position();
            // For a bottom seat, angle 90 gives the direction (0, 1), straight up, and angle 0
            // points left; the 180 added for a top seat turns the beam round, so 90 points down.
            const float theta = static_cast<float>(isTopSeat ? angle + 180 : angle) * kPi / 180.0f;
            const Vector3 e = s + Vector3(-std::cos(theta), std::sin(theta), 0) * 100.0f;
            beam->transform().SetPosition(s);
            line->positions = {s, e};
            line->startWidth = 0.4f;
            line->endWidth = 0.4f;
        }
    } else {
        GameLogger::LogError("SkillLaser beam " + std::to_string(resCfg ? resCfg->bullet : 0) +
                             " cannot be made");
    }
    // The call is queued even when no beam could be made, so the catch and the clock still run.
    engine::Ref<engine::Object> self(this);
    DelayCallMgr::Call(
        [self, this] {
            if (self) Catch();
        },
        0.2f);
}

void SkillLaser::Catch() {
    timing = true;
    const SkillHitContext ctx = HitContext();
    engine::Ref<SceneObject> node(sceneObject());
    // The beam's x runs against the cosine, hence the mirrored angle for a bottom seat: 30 becomes
    // 150.
    const float catchAngle = static_cast<float>(isTopSeat ? angle : 180 - angle);
    const float range = cfg ? cfg->range : 0;
    // The hit data is copied now, and the test about 0.5 s after the shot uses no member of the
    // skill.
    DelayCallMgr::Call(
        [ctx, node, catchAngle, range] {
            SceneObject* n = node.Get();
            ColliderManager* hits = ColliderManager::existing();
            if (!n || n->isDestroyPending() || !hits) return;
            if (const TransformList* caught = hits->CatchFishUseLaserNet(&n->transform(), catchAngle, range))
                ReportHit(ctx, *caught);
        },
        0.3f);
}

engine::Material* SkillLaser::Material() const {
    engine::LineRenderer* line = line_.Get();
    return line ? line->material() : nullptr;
}

engine::Transform* SkillLaser::GetTransform() {
    return beam_ ? &beam_->transform() : nullptr;
}

void SkillLaser::OnTimeOut() {
    if (SceneObject* g = gun.Get()) {
        if (SceneObject* glow = ParticleManager::instance().PlayParticle(1427, g, 4)) {
            if (SceneObject* sg = skillGun.Get()) {
                glow->transform().SetPosition(sg->transform().position());
                glow->transform().SetRotation(engine::Quaternion::LookRotation(sg->transform().forward()));
            }
            glow->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        }
    }
    // Outside the glow's conditions, so the skill fades and ends even without a gun or a glow.
    fade_ = 0.5f;
    fading_ = true;
    if (engine::Material* m = Material()) m->SetColor("_TintColor", engine::Color(0.5f, 0.5f, 0.5f, fade_));
}

void SkillLaser::Update() {
    const bool wasFading = fading_;  // the fade drops from the frame after it began
    BaseSkill::Update();
    if (!wasFading || !fading_ || state == SkillState::End) return;
    // From 0.5 this takes about ten frames, whatever their length.
    fade_ -= 0.05f;
    if (fade_ > 0) {
        if (engine::Material* m = Material())
            m->SetColor("_TintColor", engine::Color(0.5f, 0.5f, 0.5f, fade_));
    } else {
        fading_ = false;
        EndSkill();
    }
}

}  // namespace client
