#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UITweener.h"

namespace client {

// Tweens the width of the line renderer on its object (both ends alike).
// Template type name "TweenLineRendererWidth" with "from" and "to".
class TweenLineRendererWidth : public engine::UITweener {
public:
    static void RegisterType();

    float from = 1;
    float to = 100;

    float value() const { return value_; }
    // Both widths of the line take the value at once.
    void SetValue(float width);
    float width() const { return value_; }
    void SetWidth(float width) { SetValue(width); }

    // The start value comes first here. A duration of 0 or less ends at once.
    static TweenLineRendererWidth* Begin(engine::SceneObject* object, float duration, float fromWidth,
                                         float toWidth);
    void SetStartToCurrentValue() { from = value_; }
    void SetEndToCurrentValue() { to = value_; }
    void SetCurrentValueToStart() { SetValue(from); }

protected:
    void OnUpdate(float p, bool isFinished) override;

private:
    float value_ = 0;
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace client
