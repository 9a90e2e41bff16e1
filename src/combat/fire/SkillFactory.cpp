/*
 * Maps a numeric skill type to a component class and attaches it to a fresh scene object. The
 * skill comes back without its player, rows or callbacks, so the caller must still run Init on it,
 * as SkillCtrl does.
 */
#include "combat/fire/SkillFactory.h"

#include "combat/fire/SkillCannon.h"
#include "combat/fire/SkillFullScreenFire.h"
#include "combat/fire/SkillLaser.h"
#include "combat/fire/SkillRolllBall.h"
#include "combat/fire/SkillTwistLaser.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client {

BaseSkill* SkillFactory::CreateSkill(std::int32_t skillType, std::int32_t netType) {
    const auto type = static_cast<SkillType>(skillType);
    // Checked before the scene object is created, so an unknown type leaves no empty object
    // behind.
    if (type != SkillType::Laser && type != SkillType::Cannon && type != SkillType::TwistLaser &&
        type != SkillType::RollBall && type != SkillType::FullScreenFire) {
        GameLogger::LogError("SkillFactory CreateSkill Error, unknow skill type: " +
                             std::to_string(skillType));
        return nullptr;
    }
    auto* go = engine::SceneObject::Create("SkillRunner_" + SkillTypeName(skillType));
    BaseSkill* skill = nullptr;
    switch (type) {
        case SkillType::Laser:
            skill = go->AddComponent<SkillLaser>();
            break;
        case SkillType::Cannon:
            skill = go->AddComponent<SkillCannon>();
            break;
        case SkillType::TwistLaser:
            skill = go->AddComponent<SkillTwistLaser>();
            break;
        case SkillType::RollBall:
            skill = go->AddComponent<SkillRolllBall>();
            break;
        // Stands for FullScreenFire, the one accepted type without its own case. A new kind added
        // to the check above but not to this switch would end up here.
        default:
            skill = go->AddComponent<SkillFullScreenFire>();
            break;
    }
    if (skill && netType != 0) skill->netType = netType;
    return skill;
}

}  // namespace client
