#pragma once

#include <cstdint>
#include <string>

namespace client {

// The kinds of skill a skill row names.
enum class SkillType : std::int32_t {
    None = 0,
    Laser = 1,
    Cannon = 2,
    TwistLaser = 3,
    RollBall = 4,
    FullScreenFire = 5
};

// A skill's life: loaded and waiting for the shot, shot, over.
enum class SkillState : std::int32_t { Prepare = 0, Fireing = 1, End = 2 };

// The kind's name ("Cannon"), or the number for a value that names none.
std::string SkillTypeName(std::int32_t type);

}  // namespace client
