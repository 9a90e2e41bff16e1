#include "foundation/events/AnimationEventReceive.h"

#include "engine/assets/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(client::AnimationEventReceive, "AnimationEventReceive", f) {
    f.Field("userInfo", &client::AnimationEventReceive::userInfo);
}

namespace client {

AnimationEventReceive* AnimationEventReceive::AddAnimMsg(engine::SceneObject* object,
                                                         EventCallBack callback) {
    if (!object || !object->IsAlive()) return nullptr;
    auto* c = object->GetComponent<AnimationEventReceive>();
    if (!c) c = object->AddComponent<AnimationEventReceive>();
    if (c) c->m_cb = std::move(callback);
    return c;
}

AnimationEventReceive* AnimationEventReceive::AddAnimMsgWithInfo(engine::SceneObject* object,
                                                                 EventCallBack callback, std::string info) {
    auto* c = AddAnimMsg(object, std::move(callback));
    if (c) c->userInfo = std::move(info);
    return c;
}

// Each callback is copied before it runs: it may replace itself.
void AnimationEventReceive::AniMsgInt(int n) {
    if (auto cb = event_int) cb(n);
}

void AnimationEventReceive::AniMsgStr(const std::string& message) {
    if (auto cb = event_str) cb(message);
    if (auto cb = m_cb) cb(message, userInfo);
}

void AnimationEventReceive::SetAniSpeed(float speed) {
    if (auto cb = setAniSpeedEvent) cb(speed);
}

}  // namespace client
