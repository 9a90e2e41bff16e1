#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/UITweener.h"

namespace client {

// A carousel: the children stand evenly on a tilted circle (an ellipse on
// screen), scaled by scaleCurve from the back (0) to the front (1), and the
// ring turns with scrollAngle. Each frame a change of radius, start, tilt or
// scroll angle lays the ring out again; a change of the scroll angle is also
// reported. Template type name "CircleScrollContent".
class CircleScrollContent : public engine::Behaviour {
public:
    static void RegisterType();

    std::function<void(std::int32_t)> onScrollAngleChanged;
    bool hideInactive = true;
    std::int32_t radius = 450;
    std::int32_t startAngle = 270;
    std::int32_t tiltAngle = 75;
    std::int32_t scrollAngle = 0;
    // Without keys the scale stays 1.
    engine::AnimationCurve scaleCurve;

    // Takes the children (active ones only with hideInactive) as the items.
    void Initialize();
    void Reposition();
    void ForceReposition() {
        Initialize();
        Reposition();
    }
    // Turns the ring to `target` degrees over `duration` s of game time with
    // the object's integer tween; `onPassing` runs as the turn passes each
    // item spacing, `onFinished` at the end. A new turn restarts the tween.
    void ScrollTo(float duration, std::int32_t target, std::function<void()> onFinished,
                  std::function<void()> onPassing,
                  engine::UITweener::Method method = engine::UITweener::Method::Linear);

    float offsetAngle() const { return offsetAngle_; }
    const std::vector<engine::Ref<engine::SceneObject>>& items() const { return items_; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTilt();

    std::vector<engine::Ref<engine::SceneObject>> items_;
    std::int32_t itemCount_ = 0;
    float offsetAngle_ = 0;
    float depthExtent_ = 0;
    float sinTilt_ = 0;
    float cosTilt_ = 1;
    float lastRadius_ = 0;
    float lastStartAngle_ = 0;
    float lastTilt_ = 0;
    float lastScrollAngle_ = 0;
};

}  // namespace client
