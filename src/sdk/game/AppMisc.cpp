#include "sdk/game/AppMisc.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/android/JavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SubscriberList.h"
#include "foundation/log/GameLogger.h"
#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/bridge/SdkJson.h"

namespace client::OrbSdk {

namespace {

using engine::android::JavaClass;

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

struct MiscState {
    bool inited = false;
    bool wakeupHandled = false;
    std::unique_ptr<JavaClass> java;
};
MiscState& M() {
    static MiscState s;
    return s;
}

// The helper class, bound on first use and kept; none without a Java side.
JavaClass* Java() {
    if (!M().java) M().java = JavaClass::Bind(AppMisc::kJavaClassName);
    return M().java.get();
}

engine::SubscriberList<OnWakeupCallback> g_wakeup;

}  // namespace

std::function<void()> AppMisc::onQuitGame;

void AppMisc::Init() {
    if (M().inited) return;
    M().inited = true;
    engine::SceneObject* obj = engine::SceneObject::Create(ReceiveGameObj::kObjectName);
    obj->AddComponent<ReceiveGameObj>();
    engine::DontDestroyOnLoad(obj);
}

std::string AppMisc::GetLaunchOptionsURL() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("ApiGetLaunchOptionsUrl") : "";
}

std::string AppMisc::GetLaunchOptionsSourceApplication() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("ApiGetLaunchOptionsSourceApp") : "";
}

void AppMisc::HandleLuanchOptionsUrlToEmitWakeup() {
    if (M().wakeupHandled) return;
    M().wakeupHandled = true;
    const std::string url = GetLaunchOptionsURL();
    if (url.empty()) return;
    const std::string app = GetLaunchOptionsSourceApplication();
    if (HasOnWakeup()) RaiseOnWakeup(url, app);
}

std::string AppMisc::GetSimProvider() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetSimProvider") : "";
}

std::string AppMisc::GetNetworkName() {
    const std::string name =
        engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork
            ? "wifi"
            : "unknown";
    GameLogger::Log("AppMisc.GetNetworkName:" + name);
    return name;
}

std::string AppMisc::GetDeviceIMEI() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetIMEI") : "";
}

std::string AppMisc::GetAndroidId() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetAndroidId") : "";
}

std::string AppMisc::GetMacAddress() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetMac") : "";
}

std::string AppMisc::GetWebViewUserAgent() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetWebViewUserAgent") : "";
}

std::string AppMisc::GetIpAddress() {
    try {
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return "";
        for (const auto& nic : engine::Application::networkInterfaces()) {
            if (!nic.supportsIPv4 || nic.unicastAddresses.empty()) continue;
            for (const auto& a : nic.unicastAddresses) {
                GameLogger::Log("GetIpAddress:" + a.family + "," + a.address);
                if (a.family == "InterNetwork") return a.address;
            }
        }
        return "";
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetIpAddress fail,") + e.what());
        return "";
    }
}

bool AppMisc::IsLowMemory() {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("lowMemory") : false;
}

std::int64_t AppMisc::GetSystemAvaialbeMemorySize() {
    JavaClass* j = Java();
    return j ? j->CallStaticLong("getSystemAvaialbeMemorySize") : 0;
}

void AppMisc::SetClipboard(const std::string& text) {
    if (JavaClass* j = Java()) j->CallStatic("SetClipboard", text);
}

bool AppMisc::IsNetworkAvailable() {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("IsNetworkAvailable") : true;
}

void AppMisc::InstallApk(const std::string& path) {
    if (JavaClass* j = Java()) j->CallStatic("InstallApk", path);
    else
        GameLogger::Log("AppMisc.InstallApk: no Java side to install " + path);
}

bool AppMisc::CreateDirectory(const std::string& path) {
    JavaClass* j = Java();
    if (!j) {
        GameLogger::LogError("CreateDirectory error.");
        GameLogger::LogError("no Java side to create " + path);
        return false;
    }
    try {
        return j->CallStaticBool("CreateDirectory", path);
    } catch (const std::exception& e) {
        GameLogger::LogError("CreateDirectory error.");
        GameLogger::LogError(std::string(e.what()));
        return false;
    }
}

std::string AppMisc::GetDownloadPathByNeedSize(std::int64_t bytes) {
    JavaClass* j = Java();
    std::string path = j ? j->CallStaticString("GetDownloadPathByNeedSize", bytes) : "";
    if (path.empty()) path = engine::Application::persistentDataPath() + "/Brinx3d_update";
    return path;
}

bool AppMisc::DirectoryCanRead(const std::string& path) {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("DirectoryCanRead", path) : false;
}

bool AppMisc::DirectoryCanWrite(const std::string& path) {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("DirectoryCanWrite", path) : false;
}

std::string AppMisc::GetPhoneModel() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetPhoneModel") : "";
}

bool AppMisc::DirectoryHasAvailableSize(const std::string& path, std::int64_t bytes) {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("DirectoryHasAvailableSize", path, bytes) : false;
}

bool AppMisc::CheckPermission(const std::string& permission) {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("CheckPermission", permission) : false;
}

void AppMisc::GotoAppStore() {
    if (JavaClass* j = Java()) j->CallStatic("GotoAppStore", std::string(kAppStoreId));
}

std::string AppMisc::MapCountry(const std::string& raw) {
    std::string c = Upper(raw);
    if (c == "MO") c = "HK";
    return c == "HK" || c == "TW" ? c : "TW";
}

std::string AppMisc::MapCurrencyCountry(const std::string& raw) {
    std::string c = Upper(raw);
    if (c == "MO") c = "HK";
    return c == "HK" || c == "TW" ? c : "USD";
}

std::string AppMisc::GetCountry() {
    JavaClass* j = Java();
    return j ? MapCountry(j->CallStaticString("GetCountry")) : "TW";
}

std::string AppMisc::GetCurrencyCountry() {
    JavaClass* j = Java();
    return j ? MapCurrencyCountry(j->CallStaticString("GetCountry")) : "USD";
}

std::string AppMisc::GetDeveceID() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetDeviceID") : "";
}

std::string AppMisc::GetADID() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetGAID") : "";
}

void AppMisc::ThrowJavaException() {
    if (JavaClass* j = Java()) j->CallStatic("ThrowNullException");
}

std::string AppMisc::GetChannelMsg() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("GetChannelMsg") : "";
}

bool AppMisc::IsEmulator() {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("isEmulator") : false;
}

void AppMisc::GetOAID(std::function<void(const std::string&)> completion) {
    SdkCallbackManager::RegisterAny(SdkFuncId::MSASdkGetOaidResp, SdkCallback([completion](const SdkJsonTable& t) {
                                        auto it = t.find("oaid");
                                        if (completion) completion(it == t.end() ? "" : it->second.AsText());
                                    }));
    auto msa = JavaClass::Bind(kMsaClassName);
    if (!msa) throw engine::android::JavaException(std::string("java.lang.ClassNotFoundException: ") + kMsaClassName);
    struct Release {
        JavaClass* c;
        ~Release() { c->Dispose(); }
    } release{msa.get()};
    msa->CallStatic("GetOAID");
}

std::string AppMisc::RandomUUID() {
    JavaClass* j = Java();
    return j ? j->CallStaticString("RandomUUID") : "";
}

bool AppMisc::OpenFaceBookApp(const std::string& link) {
    JavaClass* j = Java();
    return j ? j->CallStaticBool("OpenFaceBookApp", link) : false;
}

int AppMisc::AddOnWakeup(OnWakeupCallback callback) {
    return g_wakeup.Add(std::move(callback));
}

void AppMisc::RemoveOnWakeup(int id) {
    g_wakeup.Remove(id);
}

bool AppMisc::HasOnWakeup() {
    return !g_wakeup.Empty();
}

void AppMisc::RaiseOnWakeup(const std::optional<std::string>& url, const std::optional<std::string>& app) {
    g_wakeup.Call(url, app, engine::Value());
}

void AppMisc::ResetForTest() {
    M() = MiscState{};
    g_wakeup.Clear();
    onQuitGame = nullptr;
}

void ReceiveGameObj::OnAwake(const std::string& json) {
    GameLogger::Log("ReceiveGameObj OnAwake json = " + json);
    if (!AppMisc::HasOnWakeup()) return;
    auto decoded = DecodeSdkJson(json);
    const SdkJsonTable* t = decoded ? decoded->AsTable() : nullptr;
    if (!t) return;
    std::optional<std::string> url, app = std::string();
    if (auto it = t->find("url"); it != t->end() && it->second.kind() == SdkJsonValue::Kind::String)
        url = it->second.AsText();
    if (auto it = t->find("app"); it != t->end())
        app = it->second.kind() == SdkJsonValue::Kind::String ? std::optional<std::string>(it->second.AsText())
                                                                : std::nullopt;
    GameLogger::Log("ReceiveGameObj OnAwake url = " + url.value_or(""));
    AppMisc::RaiseOnWakeup(url, app);
}

bool ReceiveGameObj::OnJavaMessage(const std::string& method, const std::string& text) {
    if (method != "OnAwake") return false;
    OnAwake(text);
    return true;
}

}  // namespace client::OrbSdk
