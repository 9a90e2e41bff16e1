#pragma once

#include <vector>

namespace engine {

template <class T>
class FieldList;

// One key of an animation curve: a value at a time, with the slopes the curve
// has arriving at it and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void DescribeFields(FieldList<Keyframe>& f);
};

// A curve through keys in time order, cubic Hermite between neighbouring
// keys. Times before the first key read the first key's value, times after
// the last the last key's; the values themselves are not clamped (a curve
// may overshoot). No keys: 0 everywhere. In templates:
//   { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 2 }, ... ] }
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A curve that eases in and out from (t0, v0) to (t1, v1) (flat tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Adds a key in time order; returns its index.
    int AddKey(const Keyframe& key);

    static void DescribeFields(FieldList<AnimationCurve>& f);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
