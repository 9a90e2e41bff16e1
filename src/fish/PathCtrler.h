#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace client {

// The path mover that every swimming fish uses.
class PathCtrler : public engine::Behaviour {
public:
    // The up hint of every path mover.
    static engine::Vector3 pathUp;
    // True when the local player sits at a seat drawn at the top.
    static bool mirrored;

    static void SetPathUp(const engine::Vector3& up) { pathUp = up; }
};

}  // namespace client
