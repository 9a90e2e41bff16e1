/*
 * Runs a queue of loading steps one after another and shows their progress on a panel. Create
 * makes the scene object and Init attaches the panel and the event handlers; callers then add
 * steps and call Run. The RunSteps routine starts a step, waits for its done flag, updates the
 * bar, pauses and moves on. Progress events can push the bar on between steps, and a destroy event
 * removes the whole object. Loading goes on even when the panel or its widgets are missing.
 */
#include "startup/core/GamePreloader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/CommonUi.h"

namespace client {

namespace {
const std::string kProgressEvent(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE);
const std::string kDestroyEvent(GameEventNames::GAME_PRELOADER_DESTROY_PANEL);
constexpr float kDefaultProgressStep = 0.07f;
}  // namespace

GamePreloader* GamePreloader::Create(const std::string& prefabName, Action done) {
    engine::SceneObject* go = CommonUi::CreatePanel(GlobalObjs::s_gamePanel.Get(), "PreloaderPanel", false);
    if (!go) {
        // Without the game panel the loading still has to run: the steps are
        // what moves the start on. The panel goes to the scene's root.
        GameLogger::LogError("GamePreloader.Create: no game panel, the preloader panel is made at the root");
        go = engine::SceneObject::Create("PreloaderPanel");
    }
    auto* p = go->AddComponent<GamePreloader>();
    p->Init(prefabName, std::move(done));
    return p;
}

void GamePreloader::Init(const std::string& prefabName, Action done) {
    done_ = std::move(done);
    prefabName_ = prefabName;
    // Registering twice is harmless because registered_ is checked, so Init can be called again on
    // the same component.
    RegistEvent();
    steps_.clear();

    const std::string path = "Standalone/" + prefabName;
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        AssetBundleMgr::instance().LoadAssetFromAssetBundle(path));
    if (tmpl) {
        engine::SceneObject* p = tmpl->Instantiate(sceneObject());
        EngineUtils::changeAllDescendant(&p->transform(), kPanelLayer);
        panel_ = p;
    } else {
        GameLogger::LogError("GamePreloader.Init: no panel template " + path + ", loading without progress");
    }

    // Ends a run left over from an earlier Init, which would otherwise go on beside the new one.
    StopAllRoutines();

    WidgetSlot* slots = panel_ ? panel_->GetComponent<WidgetSlot>() : nullptr;
    if (slots) {
        label_ = slots->GetObj<engine::UILabel>("progressLbl");
        slider_ = slots->GetObj<engine::UISlider>("progressSlider");
        ShowProgress(0);
        // The panel's callback holds a Ref and not a bare pointer, since the preloader may be gone
        // when it fires. OnDestroy also unregisters, and whichever comes second finds registered_
        // false.
        engine::Ref<GamePreloader> self(this);
        slots->onDestroyCb = [self] {
            if (GamePreloader* p = self.Get()) p->UnregistEvent();
        };
    }
    if (panel_ && (!label_ || !slider_))
        GameLogger::LogError("GamePreloader.Init: " + path + " lacks the slot progressLbl or progressSlider");
}

void GamePreloader::AddAsyncStep(AsyncAction action, float pause) {
    auto step = std::make_shared<PreloadStep>();
    step->pause = pause;
    if (action) {
        // The step owns its action, so a shared pointer inside the action would keep the step
        // alive forever. With the weak one, a service that reports after the step was released
        // changes nothing.
        std::weak_ptr<PreloadStep> weak = step;
        step->action = [action = std::move(action), weak] {
            action([weak] {
                if (auto s = weak.lock()) s->done = true;
            });
        };
    } else {
        // Without an action nobody would ever set the flag and the run would wait forever; such a
        // step is only a pause.
        step->done = true;
    }
    steps_.push_back(std::move(step));
}

// The action runs to its end within the call and the flag is set right after it, so an empty
// action also completes.
void GamePreloader::AddStep(Action action, float pause) {
    auto step = std::make_shared<PreloadStep>();
    step->pause = pause;
    std::weak_ptr<PreloadStep> weak = step;
    step->action = [action = std::move(action), weak] {
        if (action) action();
        if (auto s = weak.lock()) s->done = true;
    };
    steps_.push_back(std::move(step));
}

void GamePreloader::Run() {
    StartRoutine(RunSteps());
}

engine::Routine GamePreloader::RunSteps() {
    // The steps of this run are taken now; later ones are not run by it.
    // They are held by the component, not by locals of the routine, so the
    // routine's frame keeps only plain values across its waits.
    running_.assign(steps_.begin(), steps_.end());
    steps_.clear();
    const size_t n = running_.size();
    runStepCount_ = n;
    // The index is a member because the wait condition reads it through this on later frames.
    for (current_ = 0; current_ < n; ++current_) {
        if (running_[current_]->action) running_[current_]->action();
        co_await engine::WaitUntil([this] { return running_[current_]->done; });
        // Uses the index of the step just finished, so with seven steps the bar goes from 0/7 to
        // 6/7, shown as 0% to 85%; anything beyond that comes from progress events.
        ShowProgress(static_cast<float>(current_) / static_cast<float>(n));
        co_await engine::WaitForSeconds(running_[current_]->pause);
    }
    running_.clear();
    // Drops steps that were added while the run was going. Clearing before done_ means that steps
    // added by done_ itself stay queued for another Run.
    steps_.clear();
    // Set before the callback, so that done_ already sees the run as finished.
    finished_ = true;
    if (done_) done_();
}

engine::UILabel* GamePreloader::progressLabel() const {
    return label_.Get();
}

engine::UISlider* GamePreloader::progressSlider() const {
    return slider_.Get();
}

float GamePreloader::progress() const {
    engine::UISlider* s = slider_.Get();
    return s ? s->value() : 0.0f;
}

void GamePreloader::ShowProgress(float v) {
    engine::UILabel* label = label_.Get();
    engine::UISlider* slider = slider_.Get();
    // The bar never moves back, and a value above 1 is ignored, not clamped: an event adding 0.07
    // at 0.95 leaves it at 0.95.
    if (v > 1.0f || !label || !slider || v < slider->value()) return;
    slider->SetValue(v);
    // Sums of float steps fall a hair short (0.08 + 0.02 is 0.0999999): a
    // bar at 10 percent must not read 9.
    label->text = std::to_string(static_cast<int>(static_cast<double>(v) * 100.0 + 1e-4)) + "%";
}

void GamePreloader::RegistEvent() {
    if (registered_) return;
    registered_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(kProgressEvent, MyEventHandler::Bind(this, &GamePreloader::OnProgressUpdate));
    d.Regist(kDestroyEvent, MyEventHandler::Bind(this, &GamePreloader::OnDestroyPanel));
}

void GamePreloader::UnregistEvent() {
    if (!registered_) return;
    registered_ = false;
    auto& d = EventDispatcher::instance();
    d.UnRegist(kProgressEvent, MyEventHandler::Bind(this, &GamePreloader::OnProgressUpdate));
    d.UnRegist(kDestroyEvent, MyEventHandler::Bind(this, &GamePreloader::OnDestroyPanel));
}

// An event without arguments adds 0.07, so 0.20 becomes 0.27. With an argument, only a float or
// double counts; another kind, an integer included, adds 0 and leaves the bar where it is.
void GamePreloader::OnProgressUpdate(const engine::ValueList& args) {
    engine::UISlider* slider = slider_.Get();
    if (!label_ || !slider) return;
    float add = kDefaultProgressStep;
    if (!args.empty()) {
        const engine::Value& a = args[0];
        add = (a.kind() == engine::Value::Kind::Float || a.kind() == engine::Value::Kind::Double)
                  ? static_cast<float>(a.AsNumber())
                  : 0.0f;
    }
    ShowProgress(slider->value() + add);
}

// Destroys the object that carries this component, and any panel under it goes too.
void GamePreloader::OnDestroyPanel(const engine::ValueList&) {
    if (sceneObject()) engine::Destroy(sceneObject());
}

void GamePreloader::OnDestroy() {
    UnregistEvent();
}

}  // namespace client
