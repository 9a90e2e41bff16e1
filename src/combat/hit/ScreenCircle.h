#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace client {

// A circle on the screen: centre in pixels and radius in pixels.
struct ScreenCircle {
    float x = 0, y = 0, r = 0;
};

// How world circles become screen circles, for the hit detector and the
// scripts' beam tests alike: the centre is the camera's screen point, the
// radius the screen factor times the given radius over the depth in front
// of the camera. A centre in or behind the camera's plane has no image (the
// radius would be infinite or negative): none.
std::optional<ScreenCircle> ProjectCircle(const engine::Camera& camera, const engine::Vector3& world,
                                          float radius);

// A straight beam on the screen from (x, y) in the direction (cos, sin) of
// its angle, with a half width and no far end.
struct ScreenBeam {
    float x = 0, y = 0, sin = 0, cos = 1, halfWidth = 0;
};
// Whether the circle touches the beam: within the half width plus its
// radius of the beam's line, and not behind its start edge except where it
// holds one of the edge's corners.
bool BeamTouches(const ScreenBeam& beam, const ScreenCircle& c);

// Whether the circle touches a beam bent along `count` points, by a binary
// search over the point indices: `distance(i)` is the screen distance from
// point i to the circle's centre, `halfBeam` half the beam's width.
template <class Distance>
bool BentBeamTouches(int count, Distance&& distance, float halfBeam, float radius) {
    int lo = 0, hi = count - 1;
    while (hi >= lo) {
        int mid = (lo + hi) / 2;
        if (distance(mid) - halfBeam < radius) return true;
        if (hi - lo <= 1) return false;
        if (distance(lo) < distance(hi))
            hi = mid;
        else
            lo = mid;
    }
    return false;
}

}  // namespace client
