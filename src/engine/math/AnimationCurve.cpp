/*
 * Keeps animation keys in time order and reads values between them by cubic interpolation. The
 * constructor and AddKey maintain the order of keys_, which Evaluate's binary search depends on.
 * Linear and EaseInOut go through that constructor and differ only in their tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"

namespace engine {

void Keyframe::DescribeFields(FieldList<Keyframe>& f) {
    f.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::DescribeFields(FieldList<AnimationCurve>& f) {
    f.Field("keys", &AnimationCurve::keys_);
}

// The stable sort leaves keys with equal times in the order given, so two keys at one time make a
// step.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Taken before the insert, which can invalidate the iterator. A new key lands after those with
    // its time: with times 0, 1, 1, 2, adding 1 returns 3.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Both end checks have passed, so next is neither begin nor end and next - 1 is valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Cubic Hermite on the unit interval; the tangents are per unit of time,
    // so they are scaled by the segment's length.
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // For Linear(0, 0, 2, 10) at time 1 the weights are 0.5, 0.125, 0.5 and -0.125; the tangent
    // terms cancel and the result is 5.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
