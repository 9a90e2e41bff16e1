#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UITweener.h"

namespace client {

// A bare number tweened by the toolkit's tweener from `from` to `to`; every
// step writes `value` and runs the onChange callbacks with the tween in the
// toolkit's current-tweener slot. A step taken while another tween's
// callbacks run (the slot taken) notifies nothing. The final step writes
// `to` exactly.
template <class T, class Self>
class TweenValue : public engine::UITweener {
public:
    T from{};
    T to{};
    T value{};
    std::vector<std::function<void()>> onChange;

    // Starts the tween of the object (added when missing) from `from` to
    // `to` (the end value comes first) after `delay`. A duration of 0 or
    // less ends it at once: `to`, the callbacks, and the tween disabled.
    static Self* Begin(engine::SceneObject* object, float duration, T toValue, T fromValue, float delay) {
        Self* t = engine::UITweener::Begin<Self>(object, duration);
        if (!t) return nullptr;
        t->delay = delay;
        t->value = fromValue;
        t->from = fromValue;
        t->to = toValue;
        if (duration <= 0) {
            t->Sample(1.0f, true);
            t->SetEnabled(false);
        }
        return t;
    }
    // The callbacks become this one alone.
    void SetOnChange(std::function<void()> callback) { onChange = {std::move(callback)}; }

protected:
    void OnUpdate(float p, bool isFinished) override {
        value = isFinished ? to : static_cast<Self*>(this)->Lerp(p);
        if (engine::UITweener::current) return;
        engine::UITweener::current = this;
        // Copied: a callback may set new ones.
        const auto callbacks = onChange;
        try {
            for (const auto& cb : callbacks)
                if (cb) cb();
        } catch (...) {
            engine::UITweener::current = nullptr;
            throw;
        }
        engine::UITweener::current = nullptr;
    }
};

class TweenFloatValue : public TweenValue<float, TweenFloatValue> {
public:
    static void RegisterType();
    float Lerp(float p) const { return (1 - p) * from + p * to; }
};

// Steps in single precision, truncated toward zero.
class TweenIntValue : public TweenValue<std::int32_t, TweenIntValue> {
public:
    static void RegisterType();
    std::int32_t Lerp(float p) const {
        return static_cast<std::int32_t>((1 - p) * static_cast<float>(from) + p * static_cast<float>(to));
    }
};

// Steps in double precision, truncated toward zero.
class TweenLongValue : public TweenValue<std::int64_t, TweenLongValue> {
public:
    static void RegisterType();
    std::int64_t Lerp(float p) const {
        const double q = p;
        return static_cast<std::int64_t>((1 - q) * static_cast<double>(from) + q * static_cast<double>(to));
    }
};

}  // namespace client
