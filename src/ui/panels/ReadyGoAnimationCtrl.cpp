/*
 * Plays an animation clip once, then destroys its own object and calls the given function.
 * StartReadyGo adds an event at the clip's end, OnAnimationEvent recognises it by name, and
 * ReadyGoFinish does the rest; a missing clip goes straight to ReadyGoFinish, so the caller is
 * still told.
 */
#include "ui/panels/ReadyGoAnimationCtrl.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/render/Animation.h"
#include "foundation/log/GameLogger.h"

namespace client {

void ReadyGoAnimationCtrl::StartReadyGo(std::function<void()> onDone) {
    engine::SceneObject* obj = sceneObject();
    // A second start before the end replaces the first callback, which is then not called.
    onDone_ = std::move(onDone);
    obj->SetActive(true);
    engine::Animation* anim = readygo_ani.Get();
    if (!anim) anim = obj->GetComponent<engine::Animation>();
    // An Animation on another object counts as having no clip, even if it was assigned to
    // readygo_ani.
    engine::AnimationState* state = anim && anim->sceneObject() == obj ? anim->GetState(kClip) : nullptr;
    if (!state) {
        GameLogger::LogError("ReadyGoAnimationCtrl.StartReadyGo: no \"Begin\" clip on " + obj->name());
        ReadyGoFinish();
        return;
    }
    // One end event, however often the show is started.
    const bool armed =
        std::any_of(state->events.begin(), state->events.end(), [&](const engine::AnimationEvent& e) {
            // Exact float comparison works here because the event's time was copied from this same
            // length.
            return e.functionName == kEndEvent && e.time == state->length;
        });
    if (!armed) {
        engine::AnimationEvent end;
        end.time = state->length;
        end.functionName = kEndEvent;
        state->events.push_back(end);
    }
    anim->Play(kClip);
}

void ReadyGoAnimationCtrl::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kEndEvent) ReadyGoFinish();
}

void ReadyGoAnimationCtrl::ReadyGoFinish() {
    // Taken out first, so a second finish finds no callback and the function does not depend on
    // the object being destroyed.
    auto done = std::move(onDone_);
    onDone_ = nullptr;
    engine::Destroy(sceneObject());
    if (done) done();
}

void ReadyGoAnimationCtrl::RegisterType() {
    engine::ComponentRegistry::Register<ReadyGoAnimationCtrl>(
        "ReadyGoAnimationCtrl", [](engine::FieldList<ReadyGoAnimationCtrl>& f) {
            f.Field("readygo_ani", &client::ReadyGoAnimationCtrl::readygo_ani);
        });
}

}  // namespace client
