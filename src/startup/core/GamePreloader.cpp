#include "startup/core/GamePreloader.h"

#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "startup/core/GlobalObjs.h"

namespace client {

namespace {
const std::string kProgressEvent(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE);
const std::string kDestroyEvent(GameEventNames::GAME_PRELOADER_DESTROY_PANEL);
}  // namespace

GamePreloader* GamePreloader::Create(const std::string& prefabName, Action done) {
    auto* go = engine::SceneObject::Create("PreloaderPanel", GlobalObjs::s_gamePanel.Get());
    auto* p = go->AddComponent<GamePreloader>();
    p->Init(prefabName, std::move(done));
    return p;
}

void GamePreloader::Init(const std::string& prefabName, Action done) {
    done_ = std::move(done);
    prefabName_ = prefabName;
    RegistEvent();
    steps_.clear();
    StopAllRoutines();
    progress_ = 0;
    ShowProgress(0);
}

void GamePreloader::AddAsyncStep(AsyncAction action, float pause) {
    auto step = std::make_shared<PreloadStep>();
    step->pause = pause;
    if (action) {
        std::weak_ptr<PreloadStep> weak = step;
        step->action = [action = std::move(action), weak] {
            action([weak] {
                if (auto s = weak.lock()) s->done = true;
            });
        };
    } else {
        step->done = true;
    }
    steps_.push_back(std::move(step));
}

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
    for (current_ = 0; current_ < n; ++current_) {
        if (running_[current_]->action) running_[current_]->action();
        co_await engine::WaitUntil([this] { return running_[current_]->done; });
        ShowProgress(static_cast<float>(current_) / static_cast<float>(n));
        co_await engine::WaitForSeconds(running_[current_]->pause);
    }
    running_.clear();
    steps_.clear();
    finished_ = true;
    if (done_) done_();
}

void GamePreloader::ShowProgress(float v) {
    if (v > 1.0f || v < progress_) return;
    progress_ = v;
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

void GamePreloader::OnProgressUpdate(const engine::ValueList& args) {
    float add = 0.07f;
    if (!args.empty()) {
        const engine::Value& a = args[0];
        add = (a.kind() == engine::Value::Kind::Float || a.kind() == engine::Value::Kind::Double)
                  ? static_cast<float>(a.AsNumber())
                  : 0.0f;
    }
    ShowProgress(progress_ + add);
}

void GamePreloader::OnDestroyPanel(const engine::ValueList&) {
    if (sceneObject()) engine::Destroy(sceneObject());
}

void GamePreloader::OnDestroy() {
    UnregistEvent();
}

}  // namespace client
