#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationEvent.h"
#include "foundation/events/AnimMsgNames.h"

namespace client {

// Relays the events that animation clips fire on their object into callbacks.
// A clip event names the message to call: "AniMsgInt" (its int parameter),
// "AniMsgStr" (its string parameter) or "SetAniSpeed" (its float parameter).
class AnimationEventReceive : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    // Registers "AnimationEventReceive" for templates.
    static void RegisterType();

    using EventInt = std::function<void(int)>;
    using EventFloat = std::function<void(float)>;
    using EventStr = std::function<void(const std::string&)>;
    using EventCallBack = std::function<void(const std::string& message, const std::string& userInfo)>;

    // Takes or adds the component on the object and sets m_cb.
    static AnimationEventReceive* AddAnimMsg(engine::SceneObject* object, EventCallBack callback);
    // The same, and sets userInfo.
    static AnimationEventReceive* AddAnimMsgWithInfo(engine::SceneObject* object, EventCallBack callback,
                                                     std::string info);

    // Called by the engine when a clip of the object fires the event of that name.
    void AniMsgInt(int n);
    // event_str first, then m_cb with userInfo.
    void AniMsgStr(const std::string& message);
    void SetAniSpeed(float speed);

    // Calls the message the event names; an unknown name is logged, once per name.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    EventInt event_int;
    EventFloat event_float;  // set and used by scripts
    EventStr event_str;
    EventFloat setAniSpeedEvent;
    std::string userInfo;
    EventCallBack m_cb;
};

}  // namespace client
