/*
 * Keeps a value from 0 to 1 and shows it through the foreground widget's drawRegion. SetValue
 * updates the region before it runs the handlers, so they find the bar already at the new value.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UINotify.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIProgressBar* UIProgressBar::current = nullptr;

void UIProgressBar::SetValue(float v) {
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Compared after snapping, so a move within one step notifies nobody.
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    NotifyAs(current, this, onChange);
}

void UIProgressBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.Get();
    if (!fg) return;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            fg->drawRegion = {0, 0, value_, 1};
            break;
        case FillDirection::RightToLeft:
            // The fill grows from the far edge: a value of 0.25 draws x from 0.75 to 1.
            fg->drawRegion = {1 - value_, 0, 1, 1};
            break;
        case FillDirection::BottomToTop:
            fg->drawRegion = {0, 0, 1, value_};
            break;
        case FillDirection::TopToBottom:
            fg->drawRegion = {0, 1 - value_, 1, 1};
            break;
    }
}

}  // namespace engine
