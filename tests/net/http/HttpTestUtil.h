#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/http/FeedBackLogic.h"
#include "support/FrameDriver.h"

namespace httptest {

// Steps frames until the condition holds. The transfers run on worker
// threads, so between frames this yields a little real time to them;
// bounded at about five seconds of wall time.
inline bool StepUntilAnswered(testsupport::FrameDriver& frames, const std::function<bool()>& done) {
    return frames.StepUntilAnswered(done);
}

// Records the tips the network layer asks the interface to show (its
// FeedBackLogic::showTips hook), oldest first, while alive; the wired hook
// comes back afterwards.
class TipRecorder {
public:
    TipRecorder() : saved_(client::FeedBackLogic::showTips) {
        client::FeedBackLogic::showTips = [this](const std::string& text) { tips_.push_back(text); };
    }
    ~TipRecorder() { client::FeedBackLogic::showTips = saved_; }
    TipRecorder(const TipRecorder&) = delete;
    TipRecorder& operator=(const TipRecorder&) = delete;
    const std::vector<std::string>& Tips() const { return tips_; }

private:
    std::function<void(const std::string&)> saved_;
    std::vector<std::string> tips_;
};

}  // namespace httptest
