/*
 * Flies one shell to the aimed point and turns it into a catching net. Fire launches the shell,
 * Update moves it by frame time, and FixedUpdate watches for it to pass the target, then bursts
 * and ends the skill. The catch comes later, from a delayed call that no longer needs the skill.
 */
#include "combat/fire/SkillCannon.h"

#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/hit/ColliderManager.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Time.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"

namespace client {

void SkillCannon::Fire() {
    BaseSkill::Fire();
    shell_.Launch(PlaceShell(), targetPos, cfg ? static_cast<float>(cfg->speed) : 0.0f);
}

void SkillCannon::Update() {
    BaseSkill::Update();
    shell_.Move(engine::Time::deltaTime());
}

void SkillCannon::FixedUpdate() {
    engine::SceneObject* s = shell_.node.Get();
    // There is no shell before Fire, and the End check keeps a finished skill from bursting again.
    if (!s || state == SkillState::End || !shell_.Passed(targetPos)) return;
    // The net opens where the shell is now, which may lie a little beyond the aimed point. The hit
    // context is taken before EndSkill.
    Burst(HitContext(), resCfg, cfg ? cfg->range : 0, s->transform().position(), cfg ? cfg->skill_id : 0);
    EndSkill();
}

void SkillCannon::Burst(const SkillHitContext& ctx, const SkillResCfgItem* res, float range,
                        const engine::Vector3& point, std::int32_t skillId) {
    if (!res || res->m_netList.empty()) {
        GameLogger::LogError("SkillCannon Burst: no net in the resource row, skill: " +
                             std::to_string(skillId));
        return;
    }
    engine::Ref<engine::SceneObject> net(
        ParticleManager::instance().PlayParticle(res->m_netList.front(), point, 3));
    // Captures copies and no skill pointer, since the skill may be gone when this runs. The net is
    // held by a Ref for the same reason: if it has vanished, nothing is caught.
    DelayCallMgr::Call(
        [ctx, net, range] {
            engine::SceneObject* n = net.Get();
            if (!n) return;
            ColliderManager* hits = ColliderManager::existing();
            const TransformList* caught = hits ? hits->CatchFishUseOneNet(&n->transform(), range) : nullptr;
            if (caught) ReportHit(ctx, *caught);
        },
        0.3f);
}

}  // namespace client
