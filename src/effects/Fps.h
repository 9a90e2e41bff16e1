#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/imgui/Gui.h"

namespace client {

// The frame-rate and memory overlay, on a scene object of its own ("Fps")
// created when the game carrier starts. After 60 s of slow frames in total
// it switches the game to low shader detail, once per process.
class Fps : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Fps";
    static constexpr float kSlowSecondsLimit = 60.0f;
    // The frame rate the game asks the engine for when the overlay starts.
    static constexpr int kTargetFrameRate = 30;

    // Both shown until Init turns them off; the scripts switch them.
    static bool s_showFps;
    static bool s_showMem;

    // Turns both overlays off, then creates the "Fps" object (once while it exists).
    static void Init();
    static Fps* instance();
    // The last frame-rate sample.
    static std::int32_t fps() { return s_fps; }
    // Tests stand in for the sampled rate.
    static void SetFpsForTests(std::int32_t fps) { s_fps = fps; }

    float slowSeconds() const { return slowSeconds_; }
    bool switchedToLow() const { return switchedToLow_; }
    const std::string& memoryText() const { return memText_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckLowFrameRate();
    void OnGUI();

    static std::int32_t s_fps;
    float slowSeconds_ = 0;
    bool switchedToLow_ = false;
    double lastSample_ = 0;
    std::int64_t totalMemMb_ = 0;
    std::int64_t usedMemMb_ = 0;
    std::string memText_;
    float memCountdown_ = 0;
    engine::GuiStyle fpsStyle_;
    engine::GuiStyle memStyle_;
};

}  // namespace client
