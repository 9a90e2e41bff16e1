#include "sdk/bridge/DelayCallObj.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace client::OrbSdk {

DelayCallObj* DelayCallObj::Call(std::function<void()> action, float delaySeconds) {
    if (!action) return nullptr;
    auto* call = engine::SceneObject::Create(kObjectName)->AddComponent<DelayCallObj>();
    call->action_ = std::move(action);
    call->delay_ = delaySeconds;
    return call;
}

void DelayCallObj::Update() {
    if (!action_) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < delay_) return;
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    engine::Destroy(sceneObject());
    action();
}

}  // namespace client::OrbSdk
