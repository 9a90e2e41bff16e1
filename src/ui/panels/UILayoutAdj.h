#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace client {

// Shifts the anchors of the widget beside it by fixed offsets on notched
// screens. This platform has no notch, so a new component changes nothing
// until SetAdjusted(true) or ApplyOffsets is called.
class UILayoutAdj : public engine::Behaviour {
public:
    enum class AdjType : std::int32_t { None = 0, IPhoneX = 1 };

    AdjType adjType = AdjType::None;
    std::int32_t leftOffset = 0;
    std::int32_t rightOffset = 0;
    std::int32_t bottomOffset = 0;
    std::int32_t topOffset = 0;

    static bool IsIPhoneX() { return false; }

    // Switches the adjustment: on saves the anchors' absolute offsets and
    // adds the offsets; off writes the saved values back. The same state
    // again does nothing.
    void SetAdjusted(bool on);
    bool adjusted() const { return adjusted_; }
    // Adds the offsets to the anchors once.
    void ApplyOffsets();
    // While adjusted: each anchor's offset becomes saved + offset.
    void UpdateAnchors();

    static void RegisterType();

protected:
    void Awake() override;

private:
    bool adjusted_ = false;
    std::int32_t saved_[4] = {0, 0, 0, 0};  // left, right, bottom, top
};

// The UI root's design size and the screen's orientation to match it.
class ScreenOrientationHelper {
public:
    // Landscape-left when height < width, portrait otherwise.
    static void SetDesignSize(std::int32_t width, std::int32_t height);
};

}  // namespace client
