#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace client {

// One rotation step of a story path or queue: "x,y,z,t". The Euler angles
// of a list's steps add up; every step plays over one second, `time` is
// kept and written back.
struct FishTweenInfo {
    engine::Vector3 tweenVector;
    float time = 0;

    // StoryCfgError unless the text is four numbers.
    static FishTweenInfo Parse(const std::string& text);
    std::string ToText() const;

    bool operator==(const FishTweenInfo&) const = default;
};

}  // namespace client
