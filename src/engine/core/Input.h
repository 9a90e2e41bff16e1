#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,  // also the phone's back button
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Menu,
    Home,
    // The desktop's camera keys.
    W,
    A,
    S,
    D,
    Q,
    E,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Input state, injected by tests and the host (there is no device). Keys and
// mouse buttons: Press/Release set the held state; the Down/Up states last
// for the next frame only (cleared when that frame ends). Touches stay as
// set until set again.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer let go this frame: the left mouse button came up, or the
    // first touch ended.
    static bool PointerReleased();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // The mouse wheel's movement this frame (y: up is positive).
    static Vector2 mouseScrollDelta();
    // The pointer axes "Mouse X" and "Mouse Y": this frame's movement of the
    // first touch (its delta), else of the mouse since the last frame ended,
    // one unit for every ten pixels (kPointerAxisPerPixel). The wheel axis
    // "Mouse ScrollWheel": this frame's vertical wheel turn, a tenth for each
    // notch (kScrollAxisPerNotch). Other names read 0.
    static float GetAxis(std::string_view name);
    static constexpr float kPointerAxisPerPixel = 0.1f;
    static constexpr float kScrollAxisPerNotch = 0.1f;
    // The keys that went down this frame, in KeyCode order.
    static std::vector<KeyCode> keysDown();

    // Whether more than one finger counts (on unless switched off); without
    // it only the first of the touches set is kept.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static void SetTouches(std::vector<Touch> touches);
    static void ClearTouches() { SetTouches({}); }
    static void SetMousePosition(const Vector3& p);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Turns the wheel for the next frame (added to what is already turned).
    static void ScrollMouse(const Vector2& delta);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Everything released and cleared.
    static void Reset();
    // Clears the one-frame states (the Player calls this as a frame ends).
    static void EndFrame();
};

}  // namespace engine
