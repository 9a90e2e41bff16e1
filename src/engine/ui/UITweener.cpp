/*
 * Moves a factor between 0 and 1 over time and hands its eased value to a subclass, which writes
 * it to an alpha, a position or a scale. On each frame Update uses up the delay, advances the
 * factor, wraps or ends the run by its style and calls Sample, which clamps, eases and calls
 * OnUpdate. The Begin methods of the subclasses store `from` and `to` before they restart the run,
 * because restarting already applies the start value.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UINotify.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UITweener* UITweener::current = nullptr;

// Frame times summed in floats fall a hair short of the end.
constexpr float kEnd = 1e-5f;

namespace {
// Each curve runs from 0 to 1, up to rounding. Halfway, EaseIn gives about 0.29, EaseOut about
// 0.71 and the other two 0.5.
float Ease(UITweener::Method m, float t) {
    switch (m) {
        case UITweener::Method::Linear:
            return t;
        case UITweener::Method::EaseIn:
            return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case UITweener::Method::EaseOut:
            return std::sin(t * Mathf::PI * 0.5f);
        case UITweener::Method::EaseInOut:
            return 0.5f - 0.5f * std::cos(t * Mathf::PI);
    }
    return t;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void UITweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

// Samples at once, so the object shows its start value while the delay runs. In reverse the start
// is factor 1.
void UITweener::ResetToBeginning() {
    waited_ = 0;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float f = std::clamp(factor, 0.0f, 1.0f);
    if (style == Style::PingPong && factor > 1.0f) f = 1.0f;
    OnUpdate(Ease(method, f), isFinished);
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        // With a delay of 0.25 and frames of 0.1, the third frame reaches 0.3 and moves the tween
        // by 0.05.
        dt = waited_ - delay;  // what is left of this frame after the delay
    }
    // A duration of 0 or less covers the whole range in one step instead of dividing by it.
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    bool finished = false;
    if (style == Style::Loop) {
        // Keeps the overshoot so the pace stays even: 1.2 becomes 0.2, and in reverse -0.3 becomes
        // 0.7.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot at the end: 1.2 becomes 0.8, now moving back.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            forward_ = false;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_ - std::floor(-factor_);
            forward_ = true;
        }
    } else if (forward_ ? factor_ >= 1.0f - kEnd : factor_ <= kEnd) {
        factor_ = forward_ ? 1.0f : 0.0f;
        finished = true;
    }
    Sample(factor_, finished);
    if (!finished) return;
    // Disabled before the callbacks run, so a callback that calls Play again is not undone here.
    SetEnabled(false);
    NotifyAs(current, this, onFinished);
}

namespace {
template <class T>
T* BeginTween(SceneObject* object, float duration) {
    T* t = UITweener::Begin<T>(object, duration);
    if (!t) return nullptr;
    t->ResetToBeginning();
    // The end value shows at once, but the tween stays enabled: a later Update, after any delay,
    // ends the run and notifies.
    if (duration <= 0) t->Sample(1.0f, true);
    return t;
}
}  // namespace

float TweenAlpha::value() const {
    if (auto* w = sceneObject()->GetComponent<UIWidget>()) return w->alpha();
    if (auto* p = sceneObject()->GetComponent<UIPanel>()) return p->alpha;
    return 1.0f;
}
// Looks for the widget first, as value() does, so a fade reads and writes the same alpha.
void TweenAlpha::SetValue(float a) {
    if (auto* w = sceneObject()->GetComponent<UIWidget>())
        w->SetAlpha(a);
    else if (auto* p = sceneObject()->GetComponent<UIPanel>())
        p->alpha = a;
}
void TweenAlpha::OnUpdate(float factor, bool) {
    SetValue(from + (to - from) * factor);
}
TweenAlpha* TweenAlpha::Begin(SceneObject* object, float duration, float alpha) {
    if (!object) return nullptr;
    TweenAlpha* t = object->GetComponent<TweenAlpha>();
    if (!t) t = object->AddComponent<TweenAlpha>();
    // Taken from the object, so a fade started during another goes on from the alpha shown now.
    t->from = t->value();
    t->to = alpha;
    return BeginTween<TweenAlpha>(object, duration);
}

void TweenPosition::OnUpdate(float factor, bool) {
    transform().SetLocalPosition(Lerp(from, to, factor));
}
TweenPosition* TweenPosition::Begin(SceneObject* object, float duration, const Vector3& position) {
    if (!object) return nullptr;
    TweenPosition* t = object->GetComponent<TweenPosition>();
    if (!t) t = object->AddComponent<TweenPosition>();
    t->from = object->transform().localPosition();
    t->to = position;
    return BeginTween<TweenPosition>(object, duration);
}

void TweenScale::OnUpdate(float factor, bool) {
    transform().SetLocalScale(Lerp(from, to, factor));
}
TweenScale* TweenScale::Begin(SceneObject* object, float duration, const Vector3& scale) {
    if (!object) return nullptr;
    TweenScale* t = object->GetComponent<TweenScale>();
    if (!t) t = object->AddComponent<TweenScale>();
    t->from = object->transform().localScale();
    t->to = scale;
    return BeginTween<TweenScale>(object, duration);
}

}  // namespace engine
