/*
 * Plays the "Begin" clip and finishes through one helper, whether the clip ran to its end or was
 * missing. Each start takes a new number from starts_, which the end callback compares to tell
 * whether it is still the current one.
 */
#include "ui/ReadyGoAnimationCtrl.h"

#include "engine/assets/ComponentFields.h"
#include "engine/render/Animation.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// The callback runs even when the object is already gone.
void Finish(const engine::Ref<engine::SceneObject>& obj, const std::function<void()>& onDone) {
    if (engine::SceneObject* o = obj.Get()) engine::Destroy(o);
    if (onDone) onDone();
}
}  // namespace

void ReadyGoAnimationCtrl::StartReadyGo(std::function<void()> onDone) {
    engine::SceneObject* obj = sceneObject();
    obj->SetActive(true);
    engine::Ref<engine::SceneObject> self(obj);
    engine::Animation* anim = animation.Get();
    if (!anim) anim = obj->GetComponentInChildren<engine::Animation>(true);
    if (!anim || !anim->GetState(kClip)) {
        GameLogger::LogError("ReadyGoAnimationCtrl.StartReadyGo: no \"Begin\" clip on " + obj->name());
        Finish(self, onDone);
        return;
    }
    // Only the latest start finishes.
    int start = ++starts_;
    engine::Ref<ReadyGoAnimationCtrl> ctrl(this);
    // With two starts numbered 1 and 2, the first callback finds starts_ at 2 and does nothing.
    // The Ref is tested first, because the component may be destroyed before the clip ends; onDone
    // is then not run.
    anim->CallOnClipEnd(kClip, [self, ctrl, start, onDone = std::move(onDone)] {
        if (ctrl && ctrl->starts_ == start) Finish(self, onDone);
    });
    anim->Play(kClip);
}

void ReadyGoAnimationCtrl::RegisterType() {
    engine::ComponentRegistry::Register<ReadyGoAnimationCtrl>(
        "ReadyGoAnimationCtrl", [](engine::FieldList<ReadyGoAnimationCtrl>& f) {
            f.Field("animation", &client::ReadyGoAnimationCtrl::animation);
        });
}

}  // namespace client
