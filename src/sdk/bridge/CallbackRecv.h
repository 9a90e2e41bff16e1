#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/android/JavaSide.h"
#include "engine/core/Behaviour.h"

namespace client::OrbSdk {

// The receiver of the Java side's messages: queues them from any thread and
// hands one per frame to the callback registry on the main thread.
class CallbackRecv : public engine::Behaviour, public engine::android::IJavaMessageReceiver {
public:
    // Any thread. Logs the message (secrets masked) and queues it.
    void OnSdkMessage(const std::string* text);
    void OnJavaLog(const std::string* text);
    bool OnJavaMessage(const std::string& method, const std::string& text) override;
    size_t Pending() const;

protected:
    void Update() override;

private:
    mutable std::mutex mutex_;
    std::deque<std::optional<std::string>> queue_;
};

// Starts the bridge to the Java side, once per process.
class SdkApiBridge {
public:
    static constexpr const char* kJavaClassName = "com.kelvora.orbsdk.OrbSdkApi";
    static constexpr const char* kReceiverName = "OrbSdkRcvObj";

    // Receiver none: an object "OrbSdkRcvObj" that survives scene changes.
    static void Init(engine::SceneObject* receiver = nullptr);
    static bool inited();
    static CallbackRecv* receiver();
    static void ResetForTest();
};

}  // namespace client::OrbSdk
