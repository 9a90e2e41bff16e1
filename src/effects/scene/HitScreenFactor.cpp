/*
 * Carries a screen factor to whichever setter was registered, and computes that factor from the
 * device's size.
 */
#include "effects/scene/HitScreenFactor.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace client {

namespace {
// A local static exists from its first use, so registration works at any point of startup.
std::function<void(float)>& Writer() {
    static std::function<void(float)> w;
    return w;
}
}  // namespace

void HitScreenFactor::SetWriter(std::function<void(float)> writer) {
    Writer() = std::move(writer);
}

void HitScreenFactor::Write(float factor) {
    if (Writer()) Writer()(factor);
}

float HitScreenFactor::DeviceFactor() {
    // A 1920 by 1080 device gives 1.5 in either orientation.
    return static_cast<float>(std::max(engine::Screen::deviceWidth(), engine::Screen::deviceHeight())) * 0.00078125f;
}

}  // namespace client
