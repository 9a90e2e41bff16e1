#pragma once

#include <cstdint>

namespace client {

class BaseSkill;

// Makes a skill of a row's kind on a new object "SkillRunner_<kind>".
class SkillFactory {
public:
    // None (logged) for a type that names no kind; a net type other than 0
    // replaces the kind's own.
    static BaseSkill* CreateSkill(std::int32_t skillType, std::int32_t netType);
};

}  // namespace client
