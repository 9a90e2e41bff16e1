/*
 * Starts a back-and-forth move, and if asked an alpha pulse, by setting up tween components that
 * then run on their own. Start only passes the fields to two static methods, which other code can
 * call directly on an object without a LoopMove.
 */
#include "effects/LoopMove.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UITweener.h"

namespace client {

LoopMove::~LoopMove() = default;

void LoopMove::Start() {
    Execute(sceneObject(), moveType, duration, delay, distance);
    StartAlphaLoop(sceneObject(), setAlphaChange, toAipha);
}

// The centre is the local position at the time of the call: from x = 10 with distance 5, a
// horizontal move swings between 5 and 15. A second call adds another tween instead of changing
// the first.
void LoopMove::Execute(engine::SceneObject* object, LoopMoveType type, float duration, float delay,
                       float distance) {
    if (!object) return;
    auto* tween = object->AddComponent<engine::TweenPosition>();
    tween->delay = delay;
    tween->duration = duration;
    tween->style = engine::UITweener::Style::PingPong;
    const engine::Vector3 p = object->transform().localPosition();
    const engine::Vector3 axis =
        type == LoopMoveType::Vertical ? engine::Vector3(0, distance, 0) : engine::Vector3(distance, 0, 0);
    tween->from = p - axis;
    tween->to = p + axis;
    tween->PlayForward();
}

void LoopMove::StartAlphaLoop(engine::SceneObject* object, bool enabled, float fromAlpha) {
    if (!enabled || !object) return;
    auto* tween = object->GetComponent<engine::TweenAlpha>();
    if (!tween) tween = object->AddComponent<engine::TweenAlpha>();
    tween->from = fromAlpha;
    tween->to = 1;
    tween->style = engine::UITweener::Style::PingPong;
    // The tween may be one the object already had, partly played, so it is rewound before it
    // starts.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void LoopMove::RegisterType() {
    // The enum's names go in ahead of the component whose moveType field uses them.
    engine::ComponentRegistry::RegisterEnum<LoopMoveType>(
        {{"Horizontal", LoopMoveType::Horizontal}, {"Vertical", LoopMoveType::Vertical}});
    engine::ComponentRegistry::Register<LoopMove>("LoopMove", [](engine::FieldList<LoopMove>& f) {
        f.Field("distance", &LoopMove::distance)
            .Field("duration", &LoopMove::duration)
            .Field("delay", &LoopMove::delay)
            .Field("toAipha", &LoopMove::toAipha)
            .Field("moveType", &LoopMove::moveType)
            .Field("setAlphaChange", &LoopMove::setAlphaChange);
    });
}

}  // namespace client
