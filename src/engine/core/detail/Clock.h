#pragma once

// Engine-internal: the state behind Time, advanced by the Player.

#include <cstdint>

namespace engine::detail {

struct Clock {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    float frameDeltaTime = 0;           // the frame's scaled delta, restored after the fixed steps
    float smoothDeltaTime = 0;          // 0 until the first frame
    float maximumDeltaTime = 1.0f / 3;  // the longest step a frame may take
    double fixedAccumulator = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

Clock& TheClock();

}  // namespace engine::detail
