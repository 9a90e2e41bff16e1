#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "sdk/game/AppMisc.h"

namespace client {

// The device facts and app actions, under OrbSdk.AppMisc. The wake-up event
// is joined with add_onWakeup(fn) (its handle back) and left with
// remove_onWakeup(handle).
void RegisterAppMiscLua(engine::LuaState& state) {
    using OrbSdk::AppMisc;
    using engine::ScriptValue;
    engine::LuaClass<AppMisc>(state, "OrbSdk.AppMisc")
        .Static("GetLaunchOptionsURL", &AppMisc::GetLaunchOptionsURL)
        .Static("GetLaunchOptionsSourceApplication", &AppMisc::GetLaunchOptionsSourceApplication)
        .Static("HandleLuanchOptionsUrlToEmitWakeup", &AppMisc::HandleLuanchOptionsUrlToEmitWakeup)
        .Static("GetSimProvider", &AppMisc::GetSimProvider)
        .Static("GetNetworkName", &AppMisc::GetNetworkName)
        .Static("GetDeviceIMEI", &AppMisc::GetDeviceIMEI)
        .Static("GetAndroidId", &AppMisc::GetAndroidId)
        .Static("GetMacAddress", &AppMisc::GetMacAddress)
        .Static("GetIDFA", &AppMisc::GetIDFA)
        .Static("GetWebViewUserAgent", &AppMisc::GetWebViewUserAgent)
        .Static("GetIpAddress", &AppMisc::GetIpAddress)
        .Static("IsLowMemory", &AppMisc::IsLowMemory)
        .Static("GetSystemAvaialbeMemorySize", &AppMisc::GetSystemAvaialbeMemorySize)
        .Static("SetClipboard", &AppMisc::SetClipboard)
        .Static("GetClipboard", &AppMisc::GetClipboard)
        .Static("IsNetworkAvailable", &AppMisc::IsNetworkAvailable)
        .Static("InstallApk", &AppMisc::InstallApk)
        .Static("CreateDirectory", &AppMisc::CreateDirectory)
        .Static("GetDownloadPathByNeedSize", &AppMisc::GetDownloadPathByNeedSize)
        .Static("DirectoryCanRead", &AppMisc::DirectoryCanRead)
        .Static("DirectoryCanWrite", &AppMisc::DirectoryCanWrite)
        .Static("GetPhoneModel", &AppMisc::GetPhoneModel)
        .Static("DirectoryHasAvailableSize", &AppMisc::DirectoryHasAvailableSize)
        .Static("CheckPermission", &AppMisc::CheckPermission)
        .Static("GotoAppStore", &AppMisc::GotoAppStore)
        .Static("GetCountry", &AppMisc::GetCountry)
        .Static("GetCurrencyCountry", &AppMisc::GetCurrencyCountry)
        .Static("GetDeveceID", &AppMisc::GetDeveceID)
        .Static("GetADID", &AppMisc::GetADID)
        .Static("IsIPhoneX", &AppMisc::IsIPhoneX)
        .Static("ThrowJavaException", &AppMisc::ThrowJavaException)
        .Static("GetChannelMsg", &AppMisc::GetChannelMsg)
        .Static("IsEmulator", &AppMisc::IsEmulator)
        .Static("GetOAID", [](ScriptValue fn) { AppMisc::GetOAID(engine::LuaCallback<std::string>(fn)); })
        .Static("RandomUUID", &AppMisc::RandomUUID)
        .Static("OpenFaceBookApp", &AppMisc::OpenFaceBookApp)
        .Static("add_onWakeup",
                [](ScriptValue fn) {
                    auto call = engine::LuaCallback<std::optional<std::string>, std::optional<std::string>,
                                                    engine::Value>(fn);
                    return AppMisc::AddOnWakeup(
                        [call](const std::optional<std::string>& url, const std::optional<std::string>& app,
                               const engine::Value& extra) {
                            if (call) call(url, app, extra);
                        });
                })
        .Static("remove_onWakeup", &AppMisc::RemoveOnWakeup)
        .StaticProperty("onQuitGame", [] { return static_cast<bool>(AppMisc::onQuitGame); },
                        [](ScriptValue fn) { AppMisc::onQuitGame = engine::LuaCallback<>(fn); });
}

}  // namespace client
