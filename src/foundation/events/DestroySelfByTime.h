#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace client {

// Destroys (or only deactivates) its target after a time limit in scaled
// seconds. The count starts again from 0 each time the component is enabled.
class DestroySelfByTime : public engine::Behaviour {
public:
    // Registers "DestroySelfByTime" for templates.
    static void RegisterType();

    using FinishedCallBack = std::function<void(engine::SceneObject*)>;

    // Takes the component on the object (adding one), enables it and restarts its count.
    static DestroySelfByTime* LinkDestroySelfByTime(engine::SceneObject* object, float limit,
                                                    bool destroyAtEnd, bool disableComponent);
    // The same, keeping the component's limit.
    static DestroySelfByTime* LinkDestroySelfByTime(engine::SceneObject* object, bool destroyAtEnd,
                                                    bool disableComponent);

    // Calls onFinishedCallBack with the target, then destroys or deactivates it.
    void DestroyTarget();

    float LimitTime() const { return m_time; }
    void SetLimitTime(float limit) { m_time = limit; }

    FinishedCallBack onFinishedCallBack;
    engine::Ref<engine::SceneObject> m_target;
    float m_time = 0;
    float m_runTime = 0;
    bool m_destroyTimeEnd = true;
    bool m_needEnabledFalse = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace client
