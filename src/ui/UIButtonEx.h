#pragma once

#include "foundation/util/ButtonCallbacks.h"

namespace client {

// The game's standard button: the UI camera's events on the button's object
// call its callbacks (press and release with the pointer's screen position).
class UIButtonEx : public ButtonCallbacks {
public:
    ~UIButtonEx() override;
    // Registers "UIButtonEx" for templates.
    static void RegisterType();

    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnLongPress() override;
    void OnDragStart() override;
    void OnHover(bool isOver) override;
};

}  // namespace client
