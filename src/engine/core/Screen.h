#pragma once

namespace engine {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// The (virtual) screen: size in pixels and orientation, set by the host and
// tests; 1280 x 720, landscape left by default. Requests of the game
// (orientation, sleep time-out) are recorded.
class Screen {
public:
    static int width();
    static int height();
    // The device's screen (host and tests): the size and the device size.
    static void SetResolution(int width, int height);
    // The game's request: the rendering size changes, the device size stays.
    static void SetResolution(int width, int height, bool fullScreen);
    static int deviceWidth();
    static int deviceHeight();
    static bool fullScreen();
    static float dpi();
    static void SetDpi(float dpi);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    // Whether the orientation may follow the device to landscape left and
    // landscape right (both allowed by default).
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);
    // Seconds, or -1 for never sleep.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
    static void Reset();
};

}  // namespace engine
