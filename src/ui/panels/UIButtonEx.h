#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "foundation/util/ButtonCallbacks.h"

namespace client {

enum class ButtonAudioType : std::int32_t { None = 0, Normal = 1 };

// The game's standard button, a toolkit button: clicks closer than
// clickFreqLimit to the last reported one are not reported (the click sound
// still plays), a press held longer than longPressTime reports one long
// press, and presses, releases, drag starts and hovers are passed on with
// the pointer's screen position. Clicks with more than one finger on the
// screen are ignored. Template type name "UIButtonEx" with "clickFreqLimit",
// "longPressTime" and "audioType".
class UIButtonEx : public ButtonCallbacks {
public:
    static constexpr const char* kClickSound = "sfx_ui_button_in.ogg";
    static constexpr const char* kClickEvent = "OnButtonClick_SimTest";

    ~UIButtonEx() override;
    // Registers "UIButtonEx" for templates.
    static void RegisterType();

    float clickFreqLimit = 0.2f;
    float clickCooldown = 0;
    float longPressTime = 1.0f;
    float pressTime = 0;
    bool isPressing = false;
    ButtonAudioType audioType = ButtonAudioType::Normal;

    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnHover(bool isOver) override;

protected:
    void Update() override;

private:
    engine::Vector2 pressPosition_;
};

}  // namespace client
