#pragma once

#include <functional>

#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

// A progress bar the player sets: a press or a drag on the slider's object
// moves the value to the pointer's place along the bar (the rectangle of the
// widget on the slider's object, else of the foreground). Template type name
// "UISlider".
class UISlider : public UIProgressBar, public IPointerHandler {
public:
    // Run when a press on the slider is released (replaced by assignment).
    std::function<void()> onDragFinished;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

private:
    void SetFromScreen(const Vector2& screen);
};

}  // namespace engine
