#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace client {

// One queued loading step.
struct PreloadStep {
    std::function<void()> action;  // may be missing
    float pause = 0.01f;           // scaled seconds waited after the step
    bool done = false;
};

// A queue of loading steps run one after the other by a routine across
// frames, on a panel object of its own. The progress is shown as a value
// from 0 to 1 that never moves back; the panel's label and slider come with
// the panel template.
class GamePreloader : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using AsyncAction = std::function<void(Action done)>;

    // A new panel object "PreloaderPanel" under the game panel, with the
    // preloader on it, set up with Init.
    static GamePreloader* Create(const std::string& prefabName, Action done);

    void Init(const std::string& prefabName, Action done);
    // A step that is done when its action calls the callback it is handed.
    void AddAsyncStep(AsyncAction action, float pause = 0.01f);
    // A step that is done as soon as its action returns.
    void AddStep(Action action, float pause = 0.01f);
    // Starts the step routine; it runs the steps queued by now.
    void Run();
    // Listens to "GAME_PRELOADER_PROGRESS_UPDATE" and "GAME_PRELOADER_DESTROY_PANEL".
    void RegistEvent();

    float progress() const { return progress_; }
    size_t queuedCount() const { return steps_.size(); }
    bool finished() const { return finished_; }
    const std::string& prefabName() const { return prefabName_; }

    // Shows v: ignored above 1 or below the current value.
    void ShowProgress(float v);

protected:
    void OnDestroy() override;

private:
    engine::Routine RunSteps();
    void UnregistEvent();
    void OnProgressUpdate(const engine::ValueList& args);
    void OnDestroyPanel(const engine::ValueList& args);

    std::deque<std::shared_ptr<PreloadStep>> steps_;
    std::vector<std::shared_ptr<PreloadStep>> running_;
    size_t current_ = 0;
    Action done_;
    std::string prefabName_;
    float progress_ = 0;
    bool finished_ = false;
    bool registered_ = false;
};

}  // namespace client
