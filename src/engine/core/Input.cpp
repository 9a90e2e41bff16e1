/*
 * Keeps one shared input state that the host or a test writes and game code reads. Held keys and
 * buttons live in sets that last until release, and each real change also enters a down or up set.
 * EndFrame empties those one-frame sets and the scroll, and records the mouse position as the base
 * for the next frame's movement. Nothing here locks, so callers must stay on one thread.
 */
#include "engine/core/Input.h"

#include <set>
#include <string_view>

namespace engine {

namespace {
struct State {
    std::vector<Touch> touches;
    Vector3 mouse;
    std::set<int> buttons, buttonsDown, buttonsUp;
    std::set<KeyCode> keys, keysDown, keysUp;
    Vector2 scroll;
    // Where the mouse stood when the last frame ended.
    Vector3 mouseAtFrameEnd;
    bool multiTouch = true;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    // An index out of range gives a default touch, whose phase is Began, so check touchCount
    // first.
    if (index < 0 || index >= touchCount()) return Touch{};
    return S().touches[index];
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
Vector3 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return S().buttons.count(b) > 0;
}
bool Input::GetMouseButtonDown(int b) {
    return S().buttonsDown.count(b) > 0;
}
bool Input::GetMouseButtonUp(int b) {
    return S().buttonsUp.count(b) > 0;
}
bool Input::PointerReleased() {
    // EndFrame does not clear touches, so an ended first touch keeps this true until the touches
    // are replaced.
    return GetMouseButtonUp(0) || (touchCount() > 0 && GetTouch(0).phase == TouchPhase::Ended);
}
bool Input::GetKey(KeyCode k) {
    return S().keys.count(k) > 0;
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keysDown.count(k) > 0;
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keysUp.count(k) > 0;
}
bool Input::anyKey() {
    return !S().keys.empty() || !S().buttons.empty();
}
bool Input::anyKeyDown() {
    return !S().keysDown.empty() || !S().buttonsDown.empty();
}

Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
std::vector<KeyCode> Input::keysDown() {
    return std::vector<KeyCode>(S().keysDown.begin(), S().keysDown.end());
}
void Input::ScrollMouse(const Vector2& delta) {
    S().scroll = S().scroll + delta;
}

void Input::SetTouches(std::vector<Touch> touches) {
    // The limit applies as touches are set; switching multi-touch off later does not trim those
    // already stored.
    if (!S().multiTouch && touches.size() > 1) touches.resize(1);
    S().touches = std::move(touches);
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool on) {
    S().multiTouch = on;
}
void Input::SetMousePosition(const Vector3& p) {
    S().mouse = p;
}
void Input::PressMouseButton(int b) {
    // Pressing a button already held adds no second down event, because insert reports that
    // nothing changed.
    if (S().buttons.insert(b).second) S().buttonsDown.insert(b);
}
void Input::ReleaseMouseButton(int b) {
    // Releasing a button that is not held gives no up event. A press and release within one frame
    // leaves both the down and up states set, so neither is lost.
    if (S().buttons.erase(b)) S().buttonsUp.insert(b);
}
void Input::PressKey(KeyCode k) {
    if (S().keys.insert(k).second) S().keysDown.insert(k);
}
void Input::ReleaseKey(KeyCode k) {
    if (S().keys.erase(k)) S().keysUp.insert(k);
}
void Input::Reset() {
    S() = State{};
}
void Input::EndFrame() {
    S().buttonsDown.clear();
    S().buttonsUp.clear();
    S().keysDown.clear();
    S().keysUp.clear();
    S().scroll = Vector2();
    // Must happen at the frame's end: moving it earlier would hide movement from readers later in
    // the frame.
    S().mouseAtFrameEnd = S().mouse;
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return mouseScrollDelta().y * kScrollAxisPerNotch;
    const bool x = name == "Mouse X";
    if (!x && name != "Mouse Y") return 0;
    Vector2 delta;
    // A touch takes precedence over the mouse, even when its delta is zero.
    if (!S().touches.empty()) {
        delta = S().touches.front().deltaPosition;
    } else {
        delta = Vector2(S().mouse.x - S().mouseAtFrameEnd.x, S().mouse.y - S().mouseAtFrameEnd.y);
    }
    // A mouse that went from x 100 to 130 since the last frame ended gives 30 * 0.1 = 3.
    return (x ? delta.x : delta.y) * kPointerAxisPerPixel;
}

}  // namespace engine
