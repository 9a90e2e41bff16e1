/*
 * Times an enabled effect and switches its object off at the end. OnEnable arms the timer, Update
 * adds frame time, and both endings, Finish and OnDisable, meet in ReportFinish, where finished_
 * lets one report through per enable.
 */
#include "effects/particles/ParticleTimer.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace client {

void ParticleTimer::RegisterType() {
    engine::ComponentRegistry::Register<ParticleTimer>(
        "ParticleTimer",
        [](engine::FieldList<ParticleTimer>& f) { f.Field("LimitTime", &ParticleTimer::LimitTime); });
}

void ParticleTimer::OnEnable() {
    elapsed_ = 0.0f;
    finished_ = false;
}

void ParticleTimer::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (LimitTime <= elapsed_) {
        // Not again before the next enable.
        elapsed_ = -100000.0f;
        Finish();
    }
}

void ParticleTimer::OnDisable() {
    ReportFinish();
    // A hidden parent leaves activeSelf true; without this the object would show again together
    // with its parent.
    if (engine::SceneObject* go = sceneObject(); go && go->activeSelf()) go->SetActive(false);
}

void ParticleTimer::Finish() {
    ReportFinish();
    if (engine::SceneObject* go = sceneObject()) go->SetActive(false);
}

void ParticleTimer::ReportFinish() {
    if (finished_) return;
    finished_ = true;
    // Moved out and cleared before the call, so a callback that sets a new one from inside keeps
    // it.
    OnFinished cb = std::move(onFinishedCallBack);
    onFinishedCallBack = nullptr;
    if (cb) cb(id_, this);
}

}  // namespace client
