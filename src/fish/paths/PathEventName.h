#pragma once

#include <cstdint>

#include "foundation/config/CfgEnum.h"

namespace client {

// The path events a behaviour-tree task can send by name.
enum class PathEventName : std::int32_t {
    None = 0,
    PlayAni = 1,
    ChangeSpeed = 2,
    PlayAudio = 3,
    OnReachPoint = 4
};
CFG_ENUM(PathEventName, None, PlayAni, ChangeSpeed, PlayAudio, OnReachPoint)

}  // namespace client
