#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace client {
class GameCore;
class Runner;
}  // namespace client

namespace starttest {

// A start scene built in code (the objects GlobalObjs looks up, with their
// cameras and UI root), folders for the application, and the process-wide
// start-up state reset before and after each test. The Runner is added by
// AddRunner, which runs the core's creation at once.
class StartSceneFixture {
public:
    explicit StartSceneFixture(bool withInterludeCam = false, float dt = 1.0f / 30.0f);
    ~StartSceneFixture();

    // The sample content packed into the streaming folder with the sample's
    // keys, and its update bundles into the persistent folder; the update
    // check has nothing to do (as after a check earlier in the run).
    void PackSample();
    // Writes a packaged version file into the streaming-assets folder.
    void WriteVersionFile(const std::string& appVer = "1.0.0.1", const std::string& resVer = "1.0.0.5");
    client::Runner* AddRunner();
    client::GameCore& core();

    testsupport::FrameDriver& frames() { return frames_; }
    testsupport::LogCapture& log() { return log_; }
    const testsupport::TempDir& persistent() const { return persistent_; }
    const testsupport::TempDir& streaming() const { return streaming_; }

    // The index of the first console entry containing the text, or -1.
    int IndexOf(const std::string& text) const;

    static void ResetProcessState();

private:
    testsupport::TempDir persistent_;
    testsupport::TempDir streaming_;
    testsupport::FrameDriver frames_;
    testsupport::LogCapture log_;
    client::Runner* runner_ = nullptr;
};

}  // namespace starttest
