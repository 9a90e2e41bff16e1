#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

namespace client {

class ISoldier;
class BaseSkill;

// Starts a seated player's skills and keeps the one started last.
class SkillCtrl {
public:
    SkillCtrl() = default;
    // A copy starts afresh: the skill stays with the player that started it.
    SkillCtrl(const SkillCtrl&) {}
    SkillCtrl& operator=(const SkillCtrl&) { return *this; }
    // The player goes: its skills' callbacks no longer reach it.
    ~SkillCtrl() { *alive_ = false; }

    // Shows the skill gun, makes the skill of the row's kind and charges it.
    // False (logged, the player's state untouched) for a missing row or a
    // kind the factory cannot make.
    bool StartSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType);
    // The same for a match's skill, without the gun show and the charge.
    bool CreateMatchSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType,
                          std::int32_t bulletType);
    // The skill started last, while it lives.
    BaseSkill* currentSkill() const;

private:
    BaseSkill* MakeSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType, bool match);
    engine::Ref<engine::Object> current_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace client
