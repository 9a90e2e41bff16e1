/*
 * Delays another component's start: Awake switches it off and Update counts delayEnable down in
 * scaled frame time until it can be switched on.
 */
#include "ui/panels/TweenNormalProcess.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace client {

void TweenNormalProcess::Awake() {
    // With a delay of 0 or less the component keeps whatever state it had.
    if (delayEnable > 0)
        if (engine::Behaviour* mono = enableMono.Get()) mono->SetEnabled(false);
}

void TweenNormalProcess::Update() {
    engine::Behaviour* mono = enableMono.Get();
    // delayEnable doubles as the done flag: once it is 0 or below, later frames stop here, so the
    // component is not enabled again if something else turns it off.
    if (delayEnable <= 0 || !mono) return;
    delayEnable -= engine::Time::deltaTime();
    if (delayEnable <= 0) mono->SetEnabled(true);
}

void TweenNormalProcess::DestroySelf() {
    engine::Destroy(sceneObject());
}

void TweenNormalProcess::RegisterType() {
    engine::ComponentRegistry::Register<TweenNormalProcess>(
        "TweenNormalProcess", [](engine::FieldList<TweenNormalProcess>& f) {
            f.Field("delayEnable", &TweenNormalProcess::delayEnable)
                .Field("enableMono", &TweenNormalProcess::enableMono);
        });
}

}  // namespace client
