#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace client {

// When the run reached the two milestones a user waits for: the scripts'
// Main has run, and the game server accepted the login (the scripts'
// "LOGIN_OPENID2_SUCC"). Printed as one line when the run ends; a run whose
// start never reached Main names the errors it logged last and first.
class RunSummary {
public:
    struct Mark {
        long long frame = 0;
        double gameSeconds = 0;
        double wallMs = 0;
    };

    // The process's exit statuses.
    static constexpr int kExitOk = 0;
    static constexpr int kExitCannotStart = 1;  // folders, settings or the start scene
    static constexpr int kExitUsage = 2;        // the command line
    static constexpr int kExitMainNotReached = 3;
    static constexpr int kExitCaptureNotWritten = 4;

    // Counts wall time from `processStart` and listens for the login event
    // and for the first error logged.
    void Start(std::chrono::steady_clock::time_point processStart);
    // After each frame: the frame count so far.
    void AfterFrame(long long frames);
    void StopListening();

    std::string Line(long long frames) const;
    // kExitOk once Main has run, else kExitMainNotReached.
    int ExitStatus() const { return main_ ? kExitOk : kExitMainNotReached; }
    std::string firstError() const;
    std::string lastError() const;
    const std::optional<Mark>& main() const { return main_; }
    const std::optional<Mark>& login() const { return login_; }

private:
    Mark Now(long long frame) const;

    std::chrono::steady_clock::time_point start_;
    long long frames_ = 0;
    std::optional<Mark> main_;
    std::optional<Mark> login_;
    int errorListener_ = -1;
    mutable std::mutex errorLock_;
    std::string firstError_;
    std::string lastError_;
};

}  // namespace client
