#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {

void RegisterUIToolkitTypes();

// The toolkit's own tweens: a component that moves a value of its object
// from `from` to `to` over `duration` seconds after `delay`, frame by frame,
// and disables itself when a one-shot run ends (then runs onFinished). Time
// is the unscaled frame time when ignoreTimeScale is set, else the scaled one.
class UITweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    std::vector<std::function<void()>> onFinished;

    static UITweener* current;

    // Progress of the run, 0 to 1 (before easing).
    float tweenFactor() const { return factor_; }
    // Plays towards `to` (forward) or back towards `from`, enabling the tween.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, waiting for the delay again.
    void ResetToBeginning();
    // Applies the eased value of a factor at once.
    void Sample(float factor, bool isFinished);

    // The tween T of the object, added when missing, reset to play forward
    // once from its start over `duration` and enabled; null for no object.
    // The caller sets its values (and samples the end itself for a duration
    // of 0 or less).
    template <class T>
    static T* Begin(SceneObject* object, float duration) {
        if (!object) return nullptr;
        T* t = object->GetComponent<T>();
        if (!t) t = object->AddComponent<T>();
        t->duration = duration;
        t->style = Style::Once;
        t->PlayForward();
        t->waited_ = 0;
        t->factor_ = 0;
        return t;
    }

protected:
    UITweener() = default;
    UITweener(const UITweener&) = default;
    void Update() override;
    // Applies the value for an eased factor (0 at `from`, 1 at `to`).
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    friend void RegisterUIToolkitTypes();

private:
    float factor_ = 0;
    float waited_ = 0;
    bool forward_ = true;
};

// Fades the alpha of the widget, else of the panel, on its object. Template
// type name "TweenAlpha".
class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float a);
    // Starts a fade of the object's alpha to `alpha` from its current alpha
    // (adding the tween when there is none); null for no object.
    static TweenAlpha* Begin(SceneObject* object, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Moves the object's local position. Template type name "TweenPosition".
class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    static TweenPosition* Begin(SceneObject* object, float duration, const Vector3& position);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Scales the object's local scale. Template type name "TweenScale".
class TweenScale : public UITweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};
    static TweenScale* Begin(SceneObject* object, float duration, const Vector3& scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
