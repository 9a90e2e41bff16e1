/*
 * Steps the engine's player by hand, so that a test decides how many frames run and how long each
 * one lasts. The player is global, which is why it is reset at both ends of a driver's life.
 */
#include "support/FrameDriver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Player.h"

namespace testsupport {

FrameDriver::FrameDriver(float dt) : dt_(dt) {
    engine::Player::Reset();
}

FrameDriver::~FrameDriver() {
    engine::Player::Reset();
}

void FrameDriver::Step(int frames) {
    Step(frames, dt_);
}

void FrameDriver::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Player::Step(dt);
}

int FrameDriver::StepSeconds(float seconds) {
    if (dt_ <= 0) return 0;
    // Rounds up to whole frames, less a small slack: a quotient that float error leaves at 5.00001
    // gives 5 frames, not 6, while 5.5 still gives 6.
    int frames = static_cast<int>(std::ceil(seconds / dt_ - 1e-4));
    if (frames < 0) frames = 0;
    Step(frames);
    return frames;
}

bool FrameDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine::Player::Step(dt_);
    }
    // Checks once more, since the last frame may have met the condition.
    return condition();
}

bool FrameDriver::StepUntilAnswered(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        engine::Player::Step(dt_);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void FrameDriver::ClickAt(float x, float y) {
    engine::Input::SetMousePosition({x, y, 0});
    engine::Input::PressMouseButton(0);
    // This frame runs with the button still down, so the press is seen before the release.
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
}

}  // namespace testsupport
