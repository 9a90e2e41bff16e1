#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace client {

// When the run reached the two milestones a user waits for: the scripts'
// Main has run, and the game server accepted the login (the scripts'
// "LOGIN_OPENID2_SUCC"). Printed as one line when the run ends.
class RunSummary {
public:
    struct Mark {
        long long frame = 0;
        double gameSeconds = 0;
        double wallMs = 0;
    };

    // Counts wall time from `processStart` and listens for the login event.
    void Start(std::chrono::steady_clock::time_point processStart);
    // After each frame: the frame count so far.
    void AfterFrame(long long frames);
    void StopListening();

    std::string Line(long long frames) const;
    const std::optional<Mark>& main() const { return main_; }
    const std::optional<Mark>& login() const { return login_; }

private:
    Mark Now(long long frame) const;

    std::chrono::steady_clock::time_point start_;
    long long frames_ = 0;
    std::optional<Mark> main_;
    std::optional<Mark> login_;
};

}  // namespace client
