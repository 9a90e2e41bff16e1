#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "sdk/game/PlatformSdkMgr.h"

namespace client {

// The scripts log in, pay and share through the one manager.
void RegisterPlatformSdkMgrLua(engine::LuaState& state) {
    using engine::ScriptValue;
    using OrbSdk::PayResult;
    using M = PlatformSdkMgr;
    using G = GamePlatform;
    engine::LuaEnum<G>(state, "GamePlatform").Value("None", G::None).Value("Facebook", G::Facebook).Value("Line", G::Line);

    engine::LuaClass<PayResult>(state, "PayResult")
        .Property("isOk", [](const PayResult& r) { return r.isOk; })
        .Property("needShowDesc", [](const PayResult& r) { return r.needShowDesc; })
        .Property("descStr", [](const PayResult& r) { return r.descStr; })
        .Property("isCanclled", [](const PayResult& r) { return r.isCanclled; });

    auto boolDone = [](const ScriptValue& fn) { return engine::LuaCallback<bool>(fn); };
    auto platform = [](std::int32_t p) { return static_cast<G>(p); };
    engine::LuaClass<M>(state, "PlatformSdkMgr")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Property("gamePlatform", [](const M& m) { return static_cast<std::int32_t>(m.gamePlatform()); },
                  [platform](M& m, std::int32_t p) { m.SetGamePlatform(platform(p)); })
        .Property("m_deviceUUID", [](const M& m) { return m.m_deviceUUID; },
                  [](M& m, const std::string& v) { m.m_deviceUUID = v; })
        .Property("m_isVivoStartDownload", [](const M& m) { return m.m_isVivoStartDownload; },
                  [](M& m, bool v) { m.m_isVivoStartDownload = v; })
        .Method("InitSdk", &M::InitSdk)
        .Method("InitAdsSDK", &M::InitAdsSDK)
        .Method("RegistEvent", &M::RegistEvent)
        .Method("Login", [platform](M& m, std::int32_t p) { m.Login(platform(p)); })
        .Method("LocalAutoLogin",
                [](M& m, ScriptValue fn) { return m.LocalAutoLogin(engine::LuaCallback<std::int32_t>(fn)); })
        .Method("RefreshToken", &M::RefreshToken)
        .Method("CheckAndClearLocalRefreshToken", &M::CheckAndClearLocalRefreshToken)
        .Method("Logout", &M::Logout)
        .Method("QueryMyInfo", [platform](M& m, std::int32_t p) { m.QueryMyInfo(platform(p)); })
        .Method("IsAppInstall", [platform](M& m, std::int32_t p) { return m.IsAppInstall(platform(p)); })
        .Method("GetDeviceUniqueId", &M::GetDeviceUniqueId)
        .Method("OpenUrl", &M::OpenUrl)
        .Method("ShareTextToSession", [boolDone](M& m, const std::string& a, const std::string& b, ScriptValue fn) {
            m.ShareTextToSession(a, b, boolDone(fn));
        })
        .Method("ShareTextWXTimeline", [boolDone](M& m, const std::string& a, const std::string& b, ScriptValue fn) {
            m.ShareTextWXTimeline(a, b, boolDone(fn));
        })
        .Method("SharePicToFacebook", [](M& m, const std::string& link, const std::string& title,
                                         const std::string& desc, const std::string& pic, ScriptValue fn) {
            m.SharePicToFacebook(link, title, desc, pic, engine::LuaCallback<std::int32_t>(fn));
        })
        .Method("GooglePay", [](M& m, std::int32_t product, std::int32_t diamond, const std::string& addition,
                                const std::string& extra, ScriptValue fn) {
            m.GooglePay(product, diamond, addition, extra, engine::LuaCallback<PayResult>(fn));
        })
        .Method("KiripPay", [](M& m, std::int32_t product, std::int32_t diamond, const std::string& addition,
                               const std::string& channel, const std::string& phoneId, ScriptValue fn) {
            m.KiripPay(product, diamond, addition, channel, phoneId, engine::LuaCallback<PayResult>(fn));
        })
        .Method("QueryMyLocation", &M::QueryMyLocation)
        .Method("ClearNearbyInfo", &M::ClearNearbyInfo)
        .Method("GetRealNameMsg",
                [](M& m, ScriptValue fn) { m.GetRealNameMsg(engine::LuaCallback<bool, std::int32_t>(fn)); })
        .Method("StartRealNameActivity",
                [](M& m, ScriptValue fn) { m.StartRealNameActivity(engine::LuaCallback<>(fn)); })
        .Method("OpenSdkUpdate", &M::OpenSdkUpdate)
        .Method("ReportPlayerMsg", &M::ReportPlayerMsg)
        .Method("IsZhuanFu", &M::IsZhuanFu)
        .Method("IsLianYun", &M::IsLianYun);
}

}  // namespace client
