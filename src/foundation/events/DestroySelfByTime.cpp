/*
 * Counts scaled frame time and, once the limit is reached, tells a callback and then destroys or
 * deactivates the target. The link functions set up or restart the component, Update advances the
 * count, and DestroyTarget does the ending, which can also be called directly before the time is
 * up.
 */
#include "foundation/events/DestroySelfByTime.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"

namespace client {

DestroySelfByTime* DestroySelfByTime::LinkDestroySelfByTime(engine::SceneObject* object, float limit,
                                                            bool destroyAtEnd, bool disableComponent) {
    DestroySelfByTime* c = LinkDestroySelfByTime(object, destroyAtEnd, disableComponent);
    if (c) c->m_time = limit;
    return c;
}

DestroySelfByTime* DestroySelfByTime::LinkDestroySelfByTime(engine::SceneObject* object, bool destroyAtEnd,
                                                            bool disableComponent) {
    if (!object || !object->IsAlive()) return nullptr;
    auto* c = object->GetComponent<DestroySelfByTime>();
    if (!c) c = object->AddComponent<DestroySelfByTime>();
    if (!c) return nullptr;
    c->SetEnabled(true);
    // Reset directly as well, so relinking restarts the count even if the component was already
    // enabled.
    c->m_runTime = 0;
    c->m_destroyTimeEnd = destroyAtEnd;
    c->m_needEnabledFalse = disableComponent;
    return c;
}

void DestroySelfByTime::Awake() {
    // A target assigned beforehand is kept; otherwise the component acts on its own object.
    if (!m_target) m_target = sceneObject();
}

void DestroySelfByTime::OnEnable() {
    m_runTime = 0;
}

void DestroySelfByTime::Start() {
    m_runTime = 0;
}

void DestroySelfByTime::Update() {
    m_runTime += engine::Time::deltaTime();
    // With a limit of 1 and steps of 0.4 the count goes 0.4, 0.8, 1.2 and ends on the third
    // update. A limit of 0 ends on the first.
    if (m_time <= m_runTime) DestroyTarget();
}

void DestroySelfByTime::DestroyTarget() {
    engine::SceneObject* target = m_target.Get();
    if (!target) return;
    if (onFinishedCallBack) {
        FinishedCallBack cb = onFinishedCallBack;  // the callback may replace itself
        cb(target);
        // Fetched again because the callback may have destroyed the target or assigned another
        // one.
        target = m_target.Get();
        if (!target) return;
    }
    if (m_destroyTimeEnd) {
        engine::Destroy(target);
    } else {
        target->SetActive(false);
        // Disabling ends the updates that would lead here again; enabling it later starts a new
        // count through OnEnable.
        if (m_needEnabledFalse) SetEnabled(false);
    }
}

void DestroySelfByTime::RegisterType() {
    engine::ComponentRegistry::Register<DestroySelfByTime>(
        "DestroySelfByTime", [](engine::FieldList<DestroySelfByTime>& f) {
            f.Field("m_target", &client::DestroySelfByTime::m_target);
            f.Field("m_time", &client::DestroySelfByTime::m_time);
            f.Field("m_runTime", &client::DestroySelfByTime::m_runTime);
            f.Field("m_destroyTimeEnd", &client::DestroySelfByTime::m_destroyTimeEnd);
            f.Field("m_needEnabledFalse", &client::DestroySelfByTime::m_needEnabledFalse);
        });
}

}  // namespace client
