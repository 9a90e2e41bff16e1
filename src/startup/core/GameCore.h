#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "startup/core/BaseGameCarrier.h"

namespace client {

class GamePreloader;

// Drives the client from the start scene's Runner: creates the global
// services in a fixed order, walks the chain of start steps (packaged
// version, base bundles, server list and settings, update check, first
// loading, Lua start, game carrier), fans the frame callbacks out and turns
// pause and focus changes into events.
class GameCore {
public:
    // A start step reached, with the frame it was reached in.
    struct TraceEntry {
        std::string step;
        int frame;
    };

    GameCore();
    ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    void OnAwake();
    void OnStart();
    void OnUpdate();
    void OnLateUpdate();
    void OnFixedUpdate();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

    // Chain steps, also callable on their own.
    void CheckOnlineUpdate();
    void StartFirstLoading();

    BaseGameCarrier& carrier() { return *carrier_; }
    // The start steps reached so far, in order ("3a" ... "3f", "preload1" ...
    // "preload7", "luaStarted"): what a stalled start reached.
    const std::vector<TraceEntry>& startTrace() const { return trace_; }
    bool Reached(const std::string& step) const;
    // The preloader of the first loading, while it lives.
    GamePreloader* firstPreloader() const;

private:
    // Wraps a continuation so that it does nothing once this core is gone
    // (a service may still call back after the start scene was unloaded).
    template <class F>
    auto Guard(F f) {
        return [token = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) mutable {
            if (!token.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }
    void Mark(const std::string& step);
    void OnLuaStarted();

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<BaseGameCarrier> carrier_;
    std::vector<TraceEntry> trace_;
    struct PreloaderRef;
    std::unique_ptr<PreloaderRef> preloader_;
};

}  // namespace client
