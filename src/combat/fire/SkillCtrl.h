#pragma once

#include <cstdint>

namespace client {

class ISoldier;

// Starts a player's skills. Skills are not built yet: each call is logged
// and refused, and the player's state is left alone.
class SkillCtrl {
public:
    bool StartSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType);
    bool CreateMatchSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType,
                          std::int32_t bulletType);
};

}  // namespace client
