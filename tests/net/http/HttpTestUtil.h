#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/FrameDriver.h"

namespace httptest {

// Steps frames until the condition holds. The transfers run on worker
// threads, so between frames this yields a little real time to them;
// bounded at about five seconds of wall time.
inline bool StepUntilAnswered(testsupport::FrameDriver& frames, const std::function<bool()>& done,
                              int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        frames.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace httptest
