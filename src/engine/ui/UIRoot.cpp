/*
 * Converts between screen pixels and world space with a single scale, UI units per pixel.
 * activeHeight chooses the screen's height in UI units, pixelSizeAdjustment turns it into the
 * scale, and the two conversions apply it around the screen centre and through the root's
 * transform. RegisterType also registers the rest of the UI toolkit.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIToolkitTypes.h"

namespace engine {

float UIRoot::activeHeight() const {
    // At least 1, so that a screen without a size causes no division by zero.
    float w = static_cast<float>(std::max(1, Screen::width()));
    float h = static_cast<float>(std::max(1, Screen::height()));
    // ConstrainedOnMobiles is treated as Constrained here. A design size of zero or less falls
    // back to pixels.
    if (scalingStyle == Scaling::Flexible || manualWidth <= 0 || manualHeight <= 0) return h;
    float designAspect = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
    float screenAspect = w / h;
    // A 1280 by 720 design on a 1024 by 768 screen gives 1280 / 1.333 = 960 units of height, so
    // the width spans exactly 1280.
    if (screenAspect < designAspect) return static_cast<float>(manualWidth) / screenAspect;
    return static_cast<float>(manualHeight);
}

float UIRoot::pixelSizeAdjustment() const {
    return activeHeight() / static_cast<float>(std::max(1, Screen::height()));
}

Vector2 UIRoot::WorldToScreenPoint(const Vector3& world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    float adj = pixelSizeAdjustment();
    return {Screen::width() * 0.5f + local.x / adj, Screen::height() * 0.5f + local.y / adj};
}

Vector3 UIRoot::ScreenToWorldPoint(const Vector2& screen) const {
    float adj = pixelSizeAdjustment();
    // With 960 units on 768 pixels adj is 1.25, and pixel (0, 0) of a 1024-wide screen becomes
    // local (-640, -480).
    Vector3 local((screen.x - Screen::width() * 0.5f) * adj, (screen.y - Screen::height() * 0.5f) * adj, 0);
    return transform().TransformPoint(local);
}

void UIRoot::RegisterType() {
    ComponentRegistry::RegisterEnum<Scaling>({{"Flexible", Scaling::Flexible},
                                              {"Constrained", Scaling::Constrained},
                                              {"ConstrainedOnMobiles", Scaling::ConstrainedOnMobiles}});
    ComponentRegistry::Register<UIRoot>("UIRoot", [](FieldList<UIRoot>& f) {
        f.Field("manualWidth", &UIRoot::manualWidth)
            .Field("manualHeight", &UIRoot::manualHeight)
            .Field("scalingStyle", &UIRoot::scalingStyle);
    });
    RegisterUIToolkitTypes();
}

}  // namespace engine
