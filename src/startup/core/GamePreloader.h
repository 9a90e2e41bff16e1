#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {
class SceneObject;
class UILabel;
class UISlider;
}  // namespace engine

namespace client {

// One queued loading step.
struct PreloadStep {
    std::function<void()> action;  // may be missing
    float pause = 0.01f;           // scaled seconds waited after the step
    bool done = false;
};

// A queue of loading steps run one after the other by a routine across
// frames, on a panel object of its own. The progress is shown on the
// panel's slider ("progressSlider") and percentage label ("progressLbl"),
// from 0 to 1, and never moves back. The panel stays after the run until
// "GAME_PRELOADER_DESTROY_PANEL".
//
//   auto* p = GamePreloader::Create("PreloadingPanel.prefab", done);
//   p->AddAsyncStep([](GamePreloader::Action stepDone) { ... stepDone(); }, 0.01f);
//   p->AddStep([] { ... }, 0.1f);
//   p->Run();
class GamePreloader : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using AsyncAction = std::function<void(Action done)>;

    static constexpr int kPanelLayer = 19;

    // A new panel object "PreloaderPanel" under the game panel, with the
    // preloader on it, set up with Init.
    static GamePreloader* Create(const std::string& prefabName, Action done);

    // Shows the panel template "Standalone/" + prefabName from the asset
    // bundles under this object (layer 19) and takes its two widgets; a
    // missing template is logged and the steps run without a panel.
    void Init(const std::string& prefabName, Action done);
    // A step that is done when its action calls the callback it is handed.
    void AddAsyncStep(AsyncAction action, float pause = 0.01f);
    // A step that is done as soon as its action returns.
    void AddStep(Action action, float pause = 0.01f);
    // Starts the step routine; it runs the steps queued by now.
    void Run();
    // Listens to "GAME_PRELOADER_PROGRESS_UPDATE" and "GAME_PRELOADER_DESTROY_PANEL".
    void RegistEvent();

    // Shows v on the slider and the label ("<whole percent>%"); nothing
    // when v is above 1, below the slider's value, or a widget is missing.
    void ShowProgress(float v);

    // The slider's value (0 without a slider).
    float progress() const;
    size_t queuedCount() const { return steps_.size(); }
    // The number of steps the last Run took (0 before Run).
    size_t runStepCount() const { return runStepCount_; }
    bool finished() const { return finished_; }
    const std::string& prefabName() const { return prefabName_; }
    // The instantiated panel template and its two widgets (none when missing).
    engine::SceneObject* panel() const { return panel_.Get(); }
    engine::UILabel* progressLabel() const;
    engine::UISlider* progressSlider() const;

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
    size_t runStepCount_ = 0;
    Action done_;
    std::string prefabName_;
    engine::Ref<engine::SceneObject> panel_;
    engine::Ref<engine::UILabel> label_;
    engine::Ref<engine::UISlider> slider_;
    bool finished_ = false;
    bool registered_ = false;
};

}  // namespace client
