/*
 * Places the children of an object evenly on a tilted ring and scales them by depth. Initialize
 * collects the children and their spacing, and must run again when children are added or removed.
 * Update compares the public angles and radius with the values it last saw and calls Reposition
 * when one differs, so other code only has to write the fields. ScrollTo works that way too: its
 * tween changes scrollAngle and the next Update moves the items.
 */
#include "ui/lists/CircleScrollContent.h"

#include <cmath>
#include <limits>

#include "engine/assets/ComponentFields.h"
#include "ui/panels/TweenValue.h"

namespace client {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void CircleScrollContent::Start() {
    Initialize();
}

void CircleScrollContent::UpdateTilt() {
    sinTilt_ = std::sin(static_cast<float>(tiltAngle) * kDegToRad);
    cosTilt_ = std::cos(static_cast<float>(tiltAngle) * kDegToRad);
    // The greatest depth on the ring: radius 100 tilted by 30 degrees gives 50. It depends on the
    // radius as well, so Update comes here for either change.
    depthExtent_ = std::fabs(static_cast<float>(radius) * sinTilt_);
}

void CircleScrollContent::Initialize() {
    items_.clear();
    for (engine::SceneObject* child : sceneObject()->children())
        if (!hideInactive || child->activeInHierarchy()) items_.emplace_back(child);
    itemCount_ = static_cast<std::int32_t>(items_.size());
    // Infinity stands for an empty ring: it avoids a division by zero, and fmod in ScrollTo then
    // returns its first argument unchanged.
    offsetAngle_ =
        itemCount_ > 0 ? 360.0f / static_cast<float>(itemCount_) : std::numeric_limits<float>::infinity();
    UpdateTilt();
}

void CircleScrollContent::Reposition() {
    if (itemCount_ <= 0) return;
    const float r = static_cast<float>(radius);
    for (std::int32_t i = 0; i < itemCount_; ++i) {
        engine::SceneObject* item = items_[i].Get();
        if (!item) continue;
        // With 4 items the spacing is 90, so item 1 at startAngle 0 and scrollAngle 45 stands at
        // 135 degrees.
        const float theta = (static_cast<float>(startAngle) + static_cast<float>(i) * offsetAngle_ +
                             static_cast<float>(scrollAngle)) *
                            kDegToRad;
        const float s = std::sin(theta);
        item->transform().SetLocalPosition(engine::Vector3(r * std::cos(theta), r * s * cosTilt_, 0));
        // A flat ring (no depth) stands wholly at the front.
        const float t = depthExtent_ > 0 ? (depthExtent_ - r * s * sinTilt_) / (2 * depthExtent_) : 1.0f;
        // t is 1 at the front and 0 at the back. With radius 100 and tilt 30, s = -1 gives (50 +
        // 50) / 100 = 1, s = 0 gives 0.5 and s = 1 gives 0. Depth shows only through this scale,
        // as z stays 0.
        const float scale = scaleCurve.keys().empty() ? 1.0f : scaleCurve.Evaluate(t);
        item->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void CircleScrollContent::Update() {
    bool changed = false;
    if (static_cast<float>(tiltAngle) != lastTilt_) {
        lastTilt_ = static_cast<float>(tiltAngle);
        UpdateTilt();
        changed = true;
    }
    if (static_cast<float>(startAngle) != lastStartAngle_) {
        lastStartAngle_ = static_cast<float>(startAngle);
        changed = true;
    }
    if (static_cast<float>(scrollAngle) != lastScrollAngle_) {
        lastScrollAngle_ = static_cast<float>(scrollAngle);
        // Called before the items move, and at most once per Update however often the angle was
        // written in between.
        if (onScrollAngleChanged) onScrollAngleChanged(scrollAngle);
        changed = true;
    }
    if (static_cast<float>(radius) != lastRadius_) {
        lastRadius_ = static_cast<float>(radius);
        UpdateTilt();
        changed = true;
    }
    if (changed) Reposition();
}

void CircleScrollContent::ScrollTo(float duration, std::int32_t target, std::function<void()> onFinished,
                                   std::function<void()> onPassing, engine::UITweener::Method method) {
    const std::int32_t from = scrollAngle;
    TweenIntValue* tween = TweenIntValue::Begin(sceneObject(), duration, target, from, 0);
    if (!tween) return;
    tween->method = method;
    tween->ignoreTimeScale = false;
    engine::Ref<CircleScrollContent> self(this);
    engine::Ref<TweenIntValue> tw(tween);
    tween->onFinished = {[onFinished] {
        if (onFinished) onFinished();
    }};
    tween->SetOnChange([self, tw, from, target, onPassing] {
        CircleScrollContent* c = self.Get();
        TweenIntValue* t = tw.Get();
        if (!c || !t) return;
        const std::int32_t v = t->value;
        if (onPassing) {
            // The distance from the start, taken modulo the spacing, drops when an item position
            // is passed: with spacing 90, going from 80 to 95 compares 80 with 5. Arriving at the
            // target does not count as passing, but a change made while the angle still equals
            // from does call onPassing.
            const float spacing = c->offsetAngle_;
            const bool atStart = c->scrollAngle == from;
            const bool passed =
                v != target && std::fmod(std::fabs(static_cast<float>(c->scrollAngle - from)), spacing) >
                                   std::fmod(std::fabs(static_cast<float>(v - from)), spacing);
            if (atStart || passed) onPassing();
        }
        c->scrollAngle = v;
    });
    // A zero duration has already written the end; apply it the same way.
    if (duration <= 0) {
        scrollAngle = target;
        if (onFinished) onFinished();
    }
}

void CircleScrollContent::RegisterType() {
    engine::ComponentRegistry::Register<CircleScrollContent>(
        "CircleScrollContent", [](engine::FieldList<CircleScrollContent>& f) {
            // Only the inputs are registered; the item list, spacing and tilt values are worked
            // out from them at run time.
            f.Field("hideInactive", &CircleScrollContent::hideInactive)
                .Field("radius", &CircleScrollContent::radius)
                .Field("startAngle", &CircleScrollContent::startAngle)
                .Field("tiltAngle", &CircleScrollContent::tiltAngle)
                .Field("scrollAngle", &CircleScrollContent::scrollAngle)
                .Field("scaleCurve", &CircleScrollContent::scaleCurve);
        });
}

}  // namespace client
