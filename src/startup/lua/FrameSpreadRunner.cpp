/*
 * Works through a list of lines over several frames in a coroutine tied to a scene object.
 * RunLines makes a fresh object for one run, while RunLinesHere starts the same routine on an
 * object that already exists. Either way the routine destroys its object at the end, so nothing
 * else should live on it.
 */
#include "startup/lua/FrameSpreadRunner.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TracedError.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

namespace {
// The TracedError handler stands first so that the script's stack trace reaches the log with the
// message.
void LogFailure(const std::exception_ptr& ep) {
    try {
        std::rethrow_exception(ep);
    } catch (const engine::TracedError& e) {
        engine::Console::LogException(e.what(), e.StackTrace());
    } catch (const std::exception& e) {
        engine::Console::LogException(e.what());
    }
}
}  // namespace

FrameSpreadRunner* FrameSpreadRunner::RunLines(std::vector<std::string> lines, LineAction perLine,
                                               Action done, float seconds) {
    auto* go = engine::SceneObject::Create("FrameSpreadRunner");
    auto* runner = go->AddComponent<FrameSpreadRunner>();
    runner->RunLinesHere(std::move(lines), std::move(perLine), std::move(done), seconds);
    return runner;
}

void FrameSpreadRunner::RunLinesHere(std::vector<std::string> lines, LineAction perLine, Action done,
                                     float seconds) {
    StartRoutine(Run(std::move(lines), std::move(perLine), std::move(done), seconds));
}

std::string FrameSpreadRunner::Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// The lines and callbacks are taken by value, so the coroutine keeps its own copies across waits;
// references would dangle once the caller returned.
engine::Routine FrameSpreadRunner::Run(std::vector<std::string> lines, LineAction perLine, Action done,
                                       float seconds) {
    const std::string progressEvent(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        if (!line.empty() && line.rfind("--", 0) != 0) {
            std::exception_ptr failure;
            try {
                if (perLine) perLine(line);
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                LogFailure(failure);
                // Leaving here skips the completion, so done runs only after every line has
                // succeeded.
                engine::Destroy(sceneObject());
                co_return;
            }
            if (i % 100 == 0) {
                EventDispatcher::instance().DispatchEvent(progressEvent, {engine::Value(0.01f)});
                co_await engine::NextFrame();
            }
        }
        // This wait also follows skipped lines.
        if (seconds != 0) co_await engine::WaitForSeconds(seconds);
    }
    std::exception_ptr failure;
    try {
        if (done) done();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogFailure(failure);
    engine::Destroy(sceneObject());
}

}  // namespace client
