#pragma once

#include <functional>

namespace testsupport {

// Drives the engine's frame loop in tests: a fresh scene, clocks, input and
// main-thread queue on construction and again on destruction, and frames
// stepped with a fixed dt (the stepped clock; tests never sleep).
class FrameDriver {
public:
    explicit FrameDriver(float dt = 0.02f);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    float dt() const { return dt_; }
    void SetDt(float dt) { dt_ = dt; }

    // Runs `frames` frames of dt (of the given dt).
    void Step(int frames = 1);
    void Step(int frames, float dt);
    // Runs frames of dt until at least `seconds` of unscaled time have passed;
    // returns the number of frames run.
    int StepSeconds(float seconds);
    // Runs frames until the condition holds (checked before each frame);
    // false when it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // The same for work on other threads (sockets, transfers, requests):
    // gives them a millisecond of real time between frames; false when the
    // condition still does not hold after timeoutMs of wall time.
    bool StepUntilAnswered(const std::function<bool()>& condition, int timeoutMs = 5000);
    // A mouse click at a screen point (pixels, origin bottom left): the
    // press in one frame, the release in the next.
    void ClickAt(float x, float y);

private:
    float dt_;
};

}  // namespace testsupport
