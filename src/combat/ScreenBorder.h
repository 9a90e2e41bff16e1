#pragma once

namespace client {

// World coordinates of the play field's edges as seen through the main camera.
class ScreenBorder {
public:
    static float bdMinY;
    static float bdMaxY;
    static float bdMinX;
    static float bdMaxX;
    static bool isSet() { return s_set; }

    // Once per process: records the edges through the main camera.
    static void InitBorder();

private:
    static bool s_set;
};

}  // namespace client
