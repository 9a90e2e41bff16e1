#include "sdk/game/PermissionHelper.h"

#include <memory>
#include <stdexcept>

#include "engine/android/JavaClass.h"
#include "engine/core/SubscriberList.h"
#include "foundation/log/GameLogger.h"
#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/game/AppMisc.h"

namespace client::OrbSdk {

namespace {

engine::SubscriberList<PermissionCallback> g_listeners;
std::unique_ptr<engine::android::JavaClass> g_java;

engine::android::JavaClass* Java() {
    if (!g_java) g_java = engine::android::JavaClass::Bind(PermissionHelper::kJavaClassName);
    return g_java.get();
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(';', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

const SdkJsonList& ListAt(const SdkJsonTable& message, const char* key) {
    auto it = message.find(key);
    const SdkJsonList* list = it == message.end() ? nullptr : it->second.AsList();
    if (!list) throw std::runtime_error(std::string("PermissionHelper: \"") + key + "\" is no list");
    return *list;
}

}  // namespace

bool PermissionHelper::CheckPermission(const std::string& name) {
    return AppMisc::CheckPermission(name);
}

void PermissionHelper::RequestPermissions(const std::string& names, PermissionCallback callback) {
    RequestPermissions(Split(names), std::move(callback));
}

void PermissionHelper::RequestPermissions(const std::vector<std::string>& names,
                                          PermissionCallback callback) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? ";" : "") + names[i];
    const std::int32_t cbid = SdkCallbackManager::RegisterOnce(
        SdkFuncId::CheckPermission, SdkCallback([callback](const SdkJsonTable& t) { OnReply(t, callback); }));
    engine::android::JavaClass* java = Java();
    if (!java) {
        // Nothing would ever answer: the registration would stay for the run.
        SdkCallbackManager::RemoveByCbid(SdkFuncId::CheckPermission, cbid);
        GameLogger::LogWarning(std::string("PermissionHelper.RequestPermissions: no ") + kJavaClassName +
                               ", permissions " + joined + " not asked");
        if (callback) callback(PermissionResult::Error, nullptr, nullptr);
        return;
    }
    java->CallStatic("RequestPermissions", joined, cbid);
}

void PermissionHelper::OnReply(const SdkJsonTable& message, const PermissionCallback& callback) {
    auto res = message.find("res");
    if (res == message.end() || !res->second.IsInt32()) {
        GameLogger::LogError("PermissionHelper: a reply without an integer \"res\"");
        if (callback) callback(PermissionResult::Error, nullptr, nullptr);
        return;
    }
    if (const std::int64_t code = res->second.AsLong(); code != 0) {
        const auto result = code == static_cast<std::int64_t>(PermissionResult::AndVerLt23)
                                ? PermissionResult::AndVerLt23
                                : PermissionResult::Error;
        if (callback) callback(result, nullptr, nullptr);
        return;
    }
    PermissionResult result = PermissionResult::Ok;
    std::vector<std::string> names;
    std::vector<PermissionState> states;
    try {
        const SdkJsonList& nameList = ListAt(message, "permissions");
        const SdkJsonList& stateList = ListAt(message, "states");
        if (nameList.size() != stateList.size())
            throw std::runtime_error("PermissionHelper: " + std::to_string(nameList.size()) +
                                     " permissions, " + std::to_string(stateList.size()) + " states");
        for (size_t i = 0; i < nameList.size(); ++i) {
            if (nameList[i].kind() != SdkJsonValue::Kind::String)
                throw std::runtime_error("PermissionHelper: permission " + std::to_string(i) + " is no text");
            const SdkJsonValue& s = stateList[i];
            if (!s.IsInt32() || s.AsLong() < 0 || s.AsLong() > 2)
                throw std::runtime_error("PermissionHelper: state " + std::to_string(i) +
                                         " is no state: " + s.AsText());
            names.push_back(nameList[i].AsText());
            states.push_back(static_cast<PermissionState>(s.AsLong()));
        }
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
        result = PermissionResult::Error;
        names.clear();
        states.clear();
    }
    const bool ok = result == PermissionResult::Ok;
    const auto listeners = g_listeners.Snapshot();
    for (const auto& [id, listener] : *listeners) {
        try {
            if (listener) listener(result, ok ? &names : nullptr, ok ? &states : nullptr);
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
    }
    if (callback) callback(result, ok ? &names : nullptr, ok ? &states : nullptr);
}

int PermissionHelper::AddResultListener(PermissionCallback listener) {
    return g_listeners.Add(std::move(listener));
}

void PermissionHelper::RemoveResultListener(int id) {
    g_listeners.Remove(id);
}

void PermissionHelper::ResetForTest() {
    g_listeners.Clear();
    g_java.reset();
}

}  // namespace client::OrbSdk
