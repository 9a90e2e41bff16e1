#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class UIWidget;
void RegisterUIToolkitTypes();

// A bar showing a value from 0 to 1 by the part of its foreground widget
// that is drawn (the widget's drawRegion), along the fill direction.
// Template type name "UIProgressBar".
class UIProgressBar : public Behaviour {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<UIWidget> foregroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // More than 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    // Run after every change of the value, with UIProgressBar::current set.
    std::vector<std::function<void()>> onChange;

    static UIProgressBar* current;

    float value() const { return value_; }
    // Clamped to 0..1 (a value that is not a number is ignored) and snapped
    // to the steps; notifies only on a change.
    void SetValue(float v);
    // Sets the foreground's drawn region for the value.
    void ForceUpdate();

protected:
    friend void RegisterUIToolkitTypes();
    void Awake() override { ForceUpdate(); }

    float value_ = 1.0f;
};

}  // namespace engine
