#include "sdk/AppMisc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"
#include "sdk/JavaCallRecord.h"

namespace client::OrbSdk {

namespace {
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// This build has no native helper on the Java side: each helper gives the
// answer it gives when the helper is not available.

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
    return "TW";
}
std::string AppMisc::GetCurrencyCountry() {
    return "USD";
}
std::string AppMisc::GetSimProvider() {
    return "";
}

std::string AppMisc::GetNetworkName() {
    std::string name = "unknown";
    GameLogger::Log("AppMisc.GetNetworkName:" + name);
    return name;
}

std::int64_t AppMisc::GetSystemAvaialbeMemorySize() {
    return 0;
}
std::string AppMisc::GetChannelMsg() {
    return "";
}
bool AppMisc::IsEmulator() {
    return false;
}
void AppMisc::SetClipboard(const std::string&) {}
bool AppMisc::OpenFaceBookApp(const std::string&) {
    return false;
}

void AppMisc::InstallApk(const std::string& path) {
    JavaCallRecord::Add("AppMisc", "InstallApk", path);
}

void AppMisc::GotoAppStore() {
    JavaCallRecord::Add("AppMisc", "GotoAppStore", "");
}

bool AppMisc::IsNetworkAvailable() {
    return true;
}

std::string AppMisc::GetDownloadPathByNeedSize(std::int64_t) {
    return engine::Application::persistentDataPath() + "/Brinx3d_update";
}

bool AppMisc::CreateDirectory(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) {
        std::filesystem::create_directories(path, ec);
        if (!ec && std::filesystem::is_directory(path, ec)) return true;
    }
    GameLogger::LogError("CreateDirectory error.");
    GameLogger::LogError(ec ? ec.message() + ": " + path : "not a folder: " + path);
    return false;
}

}  // namespace client::OrbSdk
