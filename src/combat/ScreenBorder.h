#pragma once

#include "engine/math/Vector4.h"

namespace client {

// World coordinates of the play field's edges as seen through the main camera.
class ScreenBorder {
public:
    static float bdMinY;
    static float bdMaxY;
    static float bdMinX;
    static float bdMaxX;
    static bool isSet() { return s_set; }

    // Unless set: records the edges through the main camera at depth 2.
    static void InitBorder();
    // The edges given as (min y, max y, min x, max x); marks them set.
    static void adjustBorder(const engine::Vector4& v);
    // The next InitBorder measures again; the edges stay until then.
    static void resetBorder() { s_set = false; }

private:
    static bool s_set;
};

}  // namespace client
