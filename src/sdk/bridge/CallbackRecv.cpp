#include "sdk/bridge/CallbackRecv.h"

#include <memory>

#include "engine/android/JavaClass.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"
#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/bridge/SdkJson.h"
#include "sdk/game/AppMisc.h"

namespace client::OrbSdk {

namespace {
struct BridgeState {
    bool inited = false;
    engine::Ref<CallbackRecv> receiver;
    std::unique_ptr<engine::android::JavaClass> javaClass;
};
BridgeState& B() {
    static BridgeState s;
    return s;
}
}  // namespace

void CallbackRecv::OnSdkMessage(const std::string* text) {
    GameLogger::Log("CallbackRecv:msg=" + (text ? MaskSecrets(*text) : std::string("<null>")));
    std::lock_guard lock(mutex_);
    queue_.push_back(text ? std::optional<std::string>(*text) : std::nullopt);
}

void CallbackRecv::OnJavaLog(const std::string* text) {
    GameLogger::Log("javalog:" + (text ? MaskSecrets(*text) : std::string("<null>")));
}

bool CallbackRecv::OnJavaMessage(const std::string& method, const std::string& text) {
    if (method == "OnSdkMessage") OnSdkMessage(&text);
    else if (method == "OnJavaLog")
        OnJavaLog(&text);
    else
        return false;
    return true;
}

size_t CallbackRecv::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void CallbackRecv::Update() {
    std::optional<std::string> message;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        message = std::move(queue_.front());
        queue_.pop_front();
    }
    SdkCallbackManager::HandleOnMsg(message ? &*message : nullptr);
}

void SdkApiBridge::Init(engine::SceneObject* receiver) {
    if (B().inited) return;
    B().inited = true;
    if (!receiver) {
        receiver = engine::SceneObject::Create(kReceiverName);
        engine::DontDestroyOnLoad(receiver);
    }
    B().receiver = receiver->AddComponent<CallbackRecv>();
    if (!B().javaClass) B().javaClass = engine::android::JavaClass::Bind(kJavaClassName);
    if (B().javaClass) B().javaClass->CallStatic("ApiInit", receiver->name());
    else
        GameLogger::Log("SdkApiBridge.Init: no Java side, the platform SDK does not answer");
    AppMisc::Init();
}

bool SdkApiBridge::inited() {
    return B().inited;
}

CallbackRecv* SdkApiBridge::receiver() {
    return B().receiver.Get();
}

void SdkApiBridge::ResetForTest() {
    B() = BridgeState{};
    SdkCallbackManager::ResetForTest();
}

}  // namespace client::OrbSdk
