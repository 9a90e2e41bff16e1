/*
 * Turns a clip's event into calls of stored callbacks: OnAnimationEvent compares the function name
 * and hands the matching parameter to a relay method, which does nothing when no callback is set.
 * The static helpers prepare an object by filling in the m_cb and userInfo that AniMsgStr passes
 * on.
 */
#include "foundation/events/AnimationEventReceive.h"

#include <set>

#include "engine/assets/ComponentFields.h"
#include "foundation/log/GameLogger.h"

namespace client {

AnimationEventReceive* AnimationEventReceive::AddAnimMsg(engine::SceneObject* object,
                                                         EventCallBack callback) {
    if (!object || !object->IsAlive()) return nullptr;
    // An existing component is reused, so a second call replaces the earlier m_cb instead of
    // adding a listener, and userInfo keeps its old value.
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
    // Read only after event_str has run, so an m_cb or userInfo changed there already counts for
    // this message.
    if (auto cb = m_cb) cb(message, userInfo);
}

void AnimationEventReceive::SetAniSpeed(float speed) {
    if (auto cb = setAniSpeedEvent) cb(speed);
}

void AnimationEventReceive::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "AniMsgStr") {
        AniMsgStr(event.stringParameter);
    } else if (event.functionName == "AniMsgInt") {
        AniMsgInt(event.intParameter);
    } else if (event.functionName == "SetAniSpeed") {
        SetAniSpeed(event.floatParameter);
    } else {
        // Clips fire their events on every pass: one line per name is enough.
        static std::set<std::string> logged;
        // The set is shared by all instances: a name logged for one object stays silent for the
        // others.
        if (logged.insert(event.functionName).second)
            GameLogger::LogWarning(
                "AnimationEventReceive: no message \"" + event.functionName + "\" for animation events",
                this);
    }
}

void AnimationEventReceive::RegisterType() {
    engine::ComponentRegistry::Register<AnimationEventReceive>(
        "AnimationEventReceive", [](engine::FieldList<AnimationEventReceive>& f) {
            f.Field("userInfo", &client::AnimationEventReceive::userInfo);
        });
}

}  // namespace client
