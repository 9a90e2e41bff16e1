#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace client {

// Runs a list of lines across frames: each trimmed line that is neither
// empty nor a "--" comment goes to the per-line action; after an action at
// an index that is a multiple of 100 it dispatches
// "GAME_PRELOADER_PROGRESS_UPDATE" (0.01) and waits a frame. After the last
// line the completion runs and the runner's object is destroyed. An error
// thrown by an action or the completion is logged (with a script's
// traceback) and ends the run: nothing after it runs.
class FrameSpreadRunner : public engine::Behaviour {
public:
    using LineAction = std::function<void(const std::string& line)>;
    using Action = std::function<void()>;

    // A new scene object "FrameSpreadRunner" that runs the lines.
    static FrameSpreadRunner* RunLines(std::vector<std::string> lines, LineAction perLine, Action done,
                                       float seconds);
    void RunLinesHere(std::vector<std::string> lines, LineAction perLine, Action done, float seconds);

    static std::string Trim(const std::string& s);

private:
    engine::Routine Run(std::vector<std::string> lines, LineAction perLine, Action done, float seconds);
};

}  // namespace client
