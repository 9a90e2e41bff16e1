#include "engine/core/Application.h"

#include <atomic>
#include <mutex>

#include "engine/core/Console.h"
#include "engine/core/Player.h"

namespace engine {

namespace {
struct State {
    std::string dataPath, persistentDataPath, streamingAssetsPath, temporaryCachePath;
    std::string platform = "Android";
    std::string systemLanguage = "English";
    std::string deviceUniqueIdentifier = "headless-device";
    std::string deviceModel = "headless";
    std::string version = "1.0.0";
    std::string lastOpenedURL;
    int systemMemorySize = 4096;
    std::string operatingSystem = "Android OS 12 / API-31";
    std::string processorType = "ARM64 FP ASIMD AES";
    int processorCount = 8;
    std::string graphicsDeviceName = "Headless GPU";
    std::string graphicsDeviceVendor = "Headless";
    int graphicsMemorySize = 1024;
    std::string graphicsDeviceVersion = "OpenGL ES 3.2";
    int vibrateCount = 0;
    Application::SystemFacts systemFacts;
    Application::ProductFacts productFacts;
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<NetworkInterfaceInfo> interfaces;
};
State& S() {
    static State s;
    return s;
}
std::atomic<bool> g_quit{false};
}  // namespace

const std::string& Application::dataPath() {
    return S().dataPath;
}
void Application::SetDataPath(std::string p) {
    S().dataPath = std::move(p);
}
const std::string& Application::persistentDataPath() {
    return S().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string p) {
    S().persistentDataPath = std::move(p);
}
const std::string& Application::streamingAssetsPath() {
    return S().streamingAssetsPath;
}
void Application::SetStreamingAssetsPath(std::string p) {
    S().streamingAssetsPath = std::move(p);
}
const std::string& Application::temporaryCachePath() {
    return S().temporaryCachePath;
}
void Application::SetTemporaryCachePath(std::string p) {
    S().temporaryCachePath = std::move(p);
}

const std::string& Application::platform() {
    return S().platform;
}
void Application::SetPlatform(std::string name) {
    S().platform = std::move(name);
}
bool Application::isMobilePlatform() {
    return S().platform == "Android" || S().platform == "IPhonePlayer";
}
const std::string& Application::systemLanguage() {
    return S().systemLanguage;
}
void Application::SetSystemLanguage(std::string l) {
    S().systemLanguage = std::move(l);
}
const std::string& Application::deviceUniqueIdentifier() {
    return S().deviceUniqueIdentifier;
}
void Application::SetDeviceUniqueIdentifier(std::string id) {
    S().deviceUniqueIdentifier = std::move(id);
}
const std::string& Application::deviceModel() {
    return S().deviceModel;
}
void Application::SetDeviceModel(std::string m) {
    S().deviceModel = std::move(m);
}
int Application::systemMemorySize() {
    return S().systemMemorySize;
}
void Application::SetSystemMemorySize(int mb) {
    S().systemMemorySize = mb;
}
const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string v) {
    S().version = std::move(v);
}

#define FACT_TEXT(getter, setter, field)       \
    const std::string& Application::getter() { \
        return S().field;                      \
    }                                          \
    void Application::setter(std::string v) {  \
        S().field = std::move(v);              \
    }
FACT_TEXT(operatingSystem, SetOperatingSystem, operatingSystem)
FACT_TEXT(processorType, SetProcessorType, processorType)
FACT_TEXT(graphicsDeviceName, SetGraphicsDeviceName, graphicsDeviceName)
FACT_TEXT(graphicsDeviceVendor, SetGraphicsDeviceVendor, graphicsDeviceVendor)
FACT_TEXT(graphicsDeviceVersion, SetGraphicsDeviceVersion, graphicsDeviceVersion)
#undef FACT_TEXT
int Application::processorCount() {
    return S().processorCount;
}
void Application::SetProcessorCount(int count) {
    S().processorCount = count;
}
int Application::graphicsMemorySize() {
    return S().graphicsMemorySize;
}
void Application::SetGraphicsMemorySize(int mb) {
    S().graphicsMemorySize = mb;
}
void Application::Vibrate() {
    ++S().vibrateCount;
}
int Application::vibrateCount() {
    return S().vibrateCount;
}

void Application::Quit() {
    g_quit = true;
}
bool Application::isQuitRequested() {
    return g_quit;
}

void Application::OpenURL(const std::string& url) {
    S().lastOpenedURL = url;
    Console::Log("Application.OpenURL: " + url);
}
const std::string& Application::lastOpenedURL() {
    return S().lastOpenedURL;
}

void Application::InjectPause(bool paused) {
    Player::SetApplicationPause(paused);
}
void Application::InjectFocus(bool focused) {
    Player::SetApplicationFocus(focused);
}
bool Application::isPaused() {
    return Player::isPaused();
}
bool Application::isFocused() {
    return Player::isFocused();
}

const Application::SystemFacts& Application::systemFacts() {
    return S().systemFacts;
}
void Application::SetSystemFacts(SystemFacts facts) {
    S().systemFacts = std::move(facts);
}
const Application::ProductFacts& Application::productFacts() {
    return S().productFacts;
}
void Application::SetProductFacts(ProductFacts facts) {
    S().productFacts = std::move(facts);
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}
const std::vector<NetworkInterfaceInfo>& Application::networkInterfaces() {
    return S().interfaces;
}
void Application::SetNetworkInterfaces(std::vector<NetworkInterfaceInfo> interfaces) {
    S().interfaces = std::move(interfaces);
}

void Application::Reset() {
    S() = State{};
    g_quit = false;
}

}  // namespace engine
