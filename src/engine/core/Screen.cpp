/*
 * Keeps one process-wide screen record and hands its fields out through static getters and
 * setters. The setters store what they are given, and the getters return it unchanged. The one
 * check is on resolution, where a size must be positive in both directions.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct State {
    int width = 1280, height = 720;
    int deviceWidth = 1280, deviceHeight = 720;
    bool fullScreen = true;
    float dpi = 320;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = -2;  // the system setting
    bool rotateLeft = true, rotateRight = true;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetResolution(int w, int h) {
    // One bad side drops the whole call, so width and height never change separately: (1920, 0)
    // leaves both as they were.
    if (w > 0 && h > 0) {
        S().width = S().deviceWidth = w;
        S().height = S().deviceHeight = h;
    }
}
void Screen::SetResolution(int w, int h, bool full) {
    // The device size is left alone: after SetResolution(1920, 1080), a call with (960, 540,
    // false) gives width 960 and deviceWidth still 1920.
    if (w > 0 && h > 0) {
        S().width = w;
        S().height = h;
        S().fullScreen = full;
    }
}
int Screen::deviceWidth() {
    return S().deviceWidth;
}
int Screen::deviceHeight() {
    return S().deviceHeight;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float d) {
    S().dpi = d;
}
ScreenOrientation Screen::orientation() {
    return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    S().orientation = o;
}
bool Screen::autorotateToLandscapeLeft() {
    return S().rotateLeft;
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    S().rotateLeft = allowed;
}
bool Screen::autorotateToLandscapeRight() {
    return S().rotateRight;
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    S().rotateRight = allowed;
}
int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int s) {
    S().sleepTimeout = s;
}
void Screen::Reset() {
    // The member initialisers of State are the single source of the defaults, so a field added
    // there is reset too.
    S() = State{};
}

}  // namespace engine
