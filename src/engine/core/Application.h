#pragma once

#include <string>

namespace engine {

// Facts about the running application, set by the host (the app's start-up
// or a test): its folders, the platform, the device; and the requests the
// game makes of the host (quit, open a URL). Pause and focus changes that
// the host reports are forwarded to Player::SetApplicationPause/Focus.
class Application {
public:
    // The built-in resources folder.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Writable and kept between runs (preferences, downloads).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    // "Android" unless the host says otherwise.
    static const std::string& platform();
    static void SetPlatform(std::string name);
    static bool isEditor() { return false; }
    static bool isMobilePlatform();
    // A language name such as "English" or "ChineseSimplified".
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    // In MB.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    // The device report's facts: operating system text, processor type and
    // count, graphics device name, vendor, memory (MB) and API version text.
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string text);
    static const std::string& processorType();
    static void SetProcessorType(std::string text);
    static int processorCount();
    static void SetProcessorCount(int count);
    static const std::string& graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    static const std::string& graphicsDeviceVendor();
    static void SetGraphicsDeviceVendor(std::string vendor);
    static int graphicsMemorySize();
    static void SetGraphicsMemorySize(int megabytes);
    static const std::string& graphicsDeviceVersion();
    static void SetGraphicsDeviceVersion(std::string version);
    // The game asks the device to vibrate once; the headless host counts it.
    static void Vibrate();
    static int vibrateCount();
    static const std::string& version();
    static void SetVersion(std::string version);

    // The game asks to quit; the host reads the flag and ends the loop.
    static void Quit();
    static bool isQuitRequested();
    // The game asks the host to open a link; the headless host records it.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();

    // The host reports pause and focus changes (forwarded to the Player).
    static void InjectPause(bool paused);
    static void InjectFocus(bool focused);
    static bool isPaused();
    static bool isFocused();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
