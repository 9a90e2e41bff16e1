/*
 * Shows the starting number, plays the clip and reports its end through the callback. The label is
 * written once per start, and `starts_` ties each waiting callback to the start that made it.
 */
#include "ui/CountDownToStartCtrl.h"

#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/render/Animation.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"

namespace client {

void CountDownToStartCtrl::StartCountDown(std::int32_t count, std::function<void()> onDone,
                                          std::string text) {
    engine::SceneObject* obj = sceneObject();
    count_ = count;
    text_ = std::move(text);
    obj->SetActive(true);
    engine::UILabel* lbl = label.Get();
    if (!lbl) lbl = obj->GetComponentInChildren<engine::UILabel>(true);
    if (lbl) lbl->text = std::to_string(count);

    engine::Animation* anim = animation.Get();
    if (!anim) anim = obj->GetComponentInChildren<engine::Animation>(true);
    if (!anim || !anim->GetState(kClip)) {
        GameLogger::LogError("CountDownToStartCtrl.StartCountDown: no \"CountDown\" clip on " + obj->name());
        // Here `onDone` runs inside this call, before it returns, so a caller must have its own
        // state ready before starting.
        if (onDone) onDone();
        return;
    }
    // Only the latest start calls back.
    int start = ++starts_;
    engine::Ref<CountDownToStartCtrl> self(this);
    // The first start holds 1; a second raises `starts_` to 2, so the first callback finds 1 != 2
    // and does nothing. The Ref covers a component destroyed before the clip ends. Registered
    // before Play, so the end cannot be missed.
    anim->CallOnClipEnd(kClip, [self, start, onDone = std::move(onDone)] {
        if (self && self->starts_ == start && onDone) onDone();
    });
    anim->Play(kClip);
}

void CountDownToStartCtrl::RegisterType() {
    engine::ComponentRegistry::Register<CountDownToStartCtrl>(
        "CountDownToStartCtrl", [](engine::FieldList<CountDownToStartCtrl>& f) {
            f.Field("label", &client::CountDownToStartCtrl::label)
                .Field("animation", &client::CountDownToStartCtrl::animation);
        });
}

}  // namespace client
