#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/bridge/SdkFuncId.h"
#include "sdk/bridge/SdkJson.h"

namespace client::OrbSdk {

// A callback for the Java side's answers. Two are the same when they have
// the same owner and the same tag (the operation's name).
struct SdkCallback {
    const void* target = nullptr;
    std::string method;
    std::function<void(const SdkJsonTable&)> fn;
    SdkCallback() = default;
    SdkCallback(std::function<void(const SdkJsonTable&)> f) : fn(std::move(f)) {}
    SdkCallback(const void* t, std::string m, std::function<void(const SdkJsonTable&)> f)
        : target(t), method(std::move(m)), fn(std::move(f)) {}
    explicit operator bool() const { return static_cast<bool>(fn); }
    bool SameAs(const SdkCallback& o) const { return target && target == o.target && method == o.method; }
};

// The registrations of one function id.
class CallbackList {
public:
    struct Item {
        std::int32_t cbid = 0;
        SdkCallback callback;
    };
    std::int32_t counter = 0;
    std::vector<Item> items;

    // Calls the items the message cbid reaches, then removes the one-shot
    // ones it ends (see SdkCallbackManager).
    void Call(std::int32_t cbid, const SdkJsonTable& table);
};

// Routes each Java message to the game code waiting for it, by function id
// and callback id: 0 permanent (every message of its id), n > 0 one-shot
// (messages n and -1), -1 any (messages -1 only; removed by any non-zero
// cbid). Main thread only.
class SdkCallbackManager {
public:
    static constexpr std::int32_t kNoCallback = -99;
    static constexpr std::int32_t kAnyRegistered = -100;

    static std::int32_t RegisterOnce(SdkFuncId funcId, SdkCallback callback);
    static void RegisterPermanent(SdkFuncId funcId, SdkCallback callback);
    static std::int32_t RegisterAny(SdkFuncId funcId, SdkCallback callback);
    static void RemoveByCbid(SdkFuncId funcId, std::int32_t cbid);
    static void Remove(SdkFuncId funcId, const SdkCallback& callback);
    // Decodes and dispatches one message.
    static void HandleOnMsg(const std::string* text);
    static void HandleOnMsg(const std::string& text) { HandleOnMsg(&text); }

    // The registrations of a function id (tests, diagnostics): their cbids in order.
    static std::vector<std::int32_t> Cbids(SdkFuncId funcId);
    static void ResetForTest();
};

}  // namespace client::OrbSdk
