/*
 * Plays a scale dip and a fade-in whenever the object is enabled; an object with neither panel nor
 * widget gets the dip only.
 */
#include "ui/panels/UiAppear.h"

#include "engine/assets/ComponentFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace client {

void UiAppear::OnEnable() {
    engine::Transform& t = transform();
    // Puts back a scale left part-way by a dip that was cut short.
    t.SetLocalScale(engine::Vector3::one);
    engine::Tweens::LocalScalePath(
        t, {engine::Vector3::one, engine::Vector3(kDip, kDip, kDip), engine::Vector3::one}, kScaleTime)
        ->SetEase(engine::Ease::Linear);
    engine::SceneObject* obj = sceneObject();
    if (auto* panel = obj->GetComponent<engine::UIPanel>()) {
        panel->alpha = kStartAlpha;
    } else if (auto* widget = obj->GetComponent<engine::UIWidget>()) {
        widget->SetAlpha(kStartAlpha);
    } else {
        return;
    }
    // Only the end alpha and the time are passed here, so the start alpha must be set before this
    // call.
    engine::TweenAlpha::Begin(obj, kFadeTime, 1.0f);
}

void UiAppear::RegisterType() {
    engine::ComponentRegistry::Register<UiAppear>("UiAppear");
}

}  // namespace client
