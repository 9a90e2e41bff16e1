#include "combat/fire/SkillCtrl.h"

#include "combat/fire/ISoldier.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool SkillCtrl::StartSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType) {
    GameLogger::Log("SkillCtrl StartSkill: skill " + std::to_string(skillId) + " net " +
                    std::to_string(netType) + " of chair " + std::to_string(soldier.GetChairId()) +
                    " not started, no skills yet");
    return false;
}

bool SkillCtrl::CreateMatchSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType,
                                 std::int32_t bulletType) {
    GameLogger::Log("SkillCtrl CreateMatchSkill: skill " + std::to_string(skillId) + " net " +
                    std::to_string(netType) + " bullet " + std::to_string(bulletType) + " of chair " +
                    std::to_string(soldier.GetChairId()) + " not made, no skills yet");
    return false;
}

}  // namespace client
