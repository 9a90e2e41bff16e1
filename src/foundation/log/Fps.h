#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace client {

// The frame-rate and memory overlay, on a scene object of its own ("Fps")
// created when the game carrier starts.
class Fps : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Fps";

    // Both shown until Init turns them off; the scripts switch them.
    static bool s_showFps;
    static bool s_showMem;

    // Turns both overlays off, then creates the "Fps" object (once while it exists).
    static void Init();
    static Fps* instance();
    // The last frame-rate sample.
    static std::int32_t fps() { return s_fps; }

private:
    static std::int32_t s_fps;
};

}  // namespace client
