#pragma once

#include <string>
#include <vector>

namespace engine {

// How the device reaches the network.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// One network interface of the device as the system lists it.
struct NetworkInterfaceInfo {
    struct Address {
        std::string family;  // "InterNetwork" (IPv4), "InterNetworkV6", ...
        std::string address;
    };
    std::string name;
    bool supportsIPv4 = true;
    std::vector<Address> unicastAddresses;
};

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
    // The rest of what the system information tells of the device, for
    // reports; a host or a test may set them.
    struct SystemFacts {
        std::string deviceName = "headless";
        std::string deviceType = "Handheld";
        int graphicsDeviceID = 0;
        std::string graphicsDeviceType = "Null";
        int graphicsDeviceVendorID = 0;
        bool graphicsMultiThreaded = false;
        int graphicsShaderLevel = 30;
        int maxTextureSize = 4096;
        std::string npotSupport = "Full";
        int processorFrequency = 0;
        int supportedRenderTargetCount = 1;
        bool supports3DTextures = false;
        bool supportsAccelerometer = false;
        bool supportsAudio = true;
        bool supportsComputeShaders = false;
        bool supportsGyroscope = false;
        bool supportsImageEffects = false;
        bool supportsInstancing = false;
        bool supportsLocationService = false;
        bool supportsRawShadowDepthSampling = false;
        bool supportsRenderTextures = false;
        bool supportsRenderToCubemap = false;
        bool supportsShadows = false;
        bool supportsSparseTextures = false;
        int supportsStencil = 0;
        bool supportsVibration = true;
    };
    static const SystemFacts& systemFacts();
    static void SetSystemFacts(SystemFacts facts);
    // What the application tells of itself, for reports.
    struct ProductFacts {
        std::string engineVersion = "1.0";
        std::string productName = "fishclient";
        std::string companyName = "fishclient";
        std::string identifier = "com.fishclient.headless";
        bool runInBackground = true;
        std::string stackTraceLogType = "ScriptOnly";
        long long streamedBytes = 0;
    };
    static const ProductFacts& productFacts();
    static void SetProductFacts(ProductFacts facts);
    // The frame rate the game asks for (-1: the platform's default). The
    // headless host records it; its own options choose the frame rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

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

    // The network as the device reports it; a local area network with no
    // interfaces listed unless the host (or the phone's profile) says otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static const std::vector<NetworkInterfaceInfo>& networkInterfaces();
    static void SetNetworkInterfaces(std::vector<NetworkInterfaceInfo> interfaces);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
