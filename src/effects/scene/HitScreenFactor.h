#pragma once

#include <functional>

namespace client {

// The hit detector's screen factor (world sizes to screen pixels): the hit
// detector sits above effects, so it hands its setter in here, and both
// sides measure it from the device's screen, which a resolution cap leaves
// as it is.
class HitScreenFactor {
public:
    static void SetWriter(std::function<void(float)> writer);
    // Passes the factor to the hit detector's setter (nothing without one).
    static void Write(float factor);
    // The larger device side over 1280.
    static float DeviceFactor();
};

}  // namespace client
