#include "combat/MyInfoMgr.h"

#include "engine/core/Application.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
engine::KeyStore DeviceKeyStore() {
    return engine::KeyStore(engine::Application::persistentDataPath());
}

// The form older clients stored: the UTF-8 bytes Base64-encoded three times.
std::optional<std::string> DecodeLegacyToken(const std::string& stored) {
    try {
        std::string text = stored;
        for (int i = 0; i < 3; ++i) text = engine::ToText(engine::Base64Decode(text));
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

MyInfoMgr& MyInfoMgr::instance() {
    static MyInfoMgr s;
    return s;
}

void MyInfoMgr::Init() {
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::ON_SDK_QUERY_MY_LOCATION_INFO),
                                       MyEventHandler::Bind(this, &MyInfoMgr::OnLocationInfo));
}

void MyInfoMgr::SetOaid(std::string oaid) {
    oaid_ = std::move(oaid);
    GameLogger::Log("get oaid: " + oaid_);
}

void MyInfoMgr::SetHeadUrl(std::optional<std::string> url) {
    headUrl_ = std::move(url);
    EventDispatcher::instance().DispatchEvent("UPDATE_USER_HEAD_ICON",
                                              {engine::Value(headUrl_.value_or(""))});
    GData::Set(GDataType::MyHeadUrl, headUrl_.value_or(""));
}

void MyInfoMgr::SetRefreshToken(std::optional<std::string> token) {
    if (token == refreshToken_) return;
    refreshToken_ = std::move(token);
    SetLoacalRefreshToken();
}

void MyInfoMgr::SetLoacalRefreshToken() {
    if (!refreshToken_ || refreshToken_->empty()) return;
    try {
        GData::Set(GDataType::RefreshToken, DeviceKeyStore().Protect(*refreshToken_));
    } catch (const std::exception& e) {
        // Never fall back to keeping the token in the clear.
        GameLogger::LogError(std::string("SetLoacalRefreshToken: the token was not stored, ") + e.what());
    }
}

std::string MyInfoMgr::GetLocalRefreshToken() {
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    if (stored.empty()) return "";
    engine::KeyStore keys = DeviceKeyStore();
    if (engine::KeyStore::IsProtected(stored)) {
        auto clear = keys.Unprotect(stored);
        if (!clear) {
            GameLogger::LogError("GetLocalRefreshToken: the stored token cannot be read");
            return "";
        }
        GameLogger::Log("GetLocalRefreshToken: a stored token was read");
        return *clear;
    }
    auto legacy = DecodeLegacyToken(stored);
    if (!legacy) {
        GameLogger::LogError("GetLocalRefreshToken: the stored token cannot be read");
        return "";
    }
    GameLogger::Log("GetLocalRefreshToken: a stored token was read");
    try {
        GData::Set(GDataType::RefreshToken, keys.Protect(*legacy));
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetLocalRefreshToken: the token was not stored again, ") +
                             e.what());
    }
    return *legacy;
}

void MyInfoMgr::ClearLoacalRefreshToken() {
    GData::Set(GDataType::RefreshToken, "");
}

void MyInfoMgr::OnLocationInfo(const engine::ValueList& args) {
    // The location record comes from the SDK bridge's location service,
    // which reports nothing in this build; a malformed event changes nothing.
    if (args.size() < 2 || args[0].kind() != engine::Value::Kind::Bool) return;
}

}  // namespace client
