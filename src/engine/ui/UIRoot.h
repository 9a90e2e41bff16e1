#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The root of a UI hierarchy: the virtual screen size the UI is laid out
// for and how it scales to the real screen. Template type name "UIRoot".
//
// UI units: a widget under the root is laid out in the root's local space,
// with (0, 0) at the screen centre and y up; `activeHeight()` UI units span
// the screen's height. The root's own transform is left as placed: the
// conversions below go through it, so they hold for any placement.
class UIRoot : public Behaviour {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

    int manualWidth = 1280;
    int manualHeight = 720;
    Scaling scalingStyle = Scaling::Flexible;

    // The height of the screen in UI units: the screen's pixel height when
    // flexible; when constrained, the design height, or more when the screen
    // is narrower than the design, so that the whole design size stays in view.
    float activeHeight() const;
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;

    // Conversions between screen pixels (origin bottom left) and world space
    // through this root (screen points land on the root's plane).
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector2& screen) const;

    // Registers "UIRoot" and the Scaling names ("Flexible", "Constrained",
    // "ConstrainedOnMobiles") with the ComponentRegistry (done on its first
    // use), and with it every other component of the UI toolkit.
    static void RegisterType();
};

}  // namespace engine
