#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UIWidget;

// A button: tints its target widget (the widget on its own object when none
// is set) as the pointer hovers and presses it, and runs its click handlers
// on a click while enabled. Template type name "UIButton".
class UIButton : public Behaviour, public IPointerHandler {
public:
    Ref<UIWidget> tweenTarget;
    // The colour the target shows when idle: taken from the target when the
    // button wakes.
    Color defaultColor = Color::white;
    Color hover{0.88f, 0.88f, 0.88f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<std::function<void()>> onClick;

    // The button whose click handlers are running, else null.
    static UIButton* current;

    UIWidget* target() const;

    enum class State { Normal, Hover, Pressed, Disabled };
    State state() const { return state_; }
    // Back to the normal look at once: hover and press are forgotten.
    void SetNormalState();

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tint(State state);
    bool hovered_ = false;
    State state_ = State::Normal;
};

}  // namespace engine
