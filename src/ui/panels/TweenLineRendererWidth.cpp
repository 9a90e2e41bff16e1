/*
 * Animates a line's width by linear interpolation. Begin prepares the tween and applies the start
 * width; after that each tweener step arrives in OnUpdate, which passes the blended width to
 * SetValue, the one place that touches the renderer.
 */
#include "ui/panels/TweenLineRendererWidth.h"

#include "engine/assets/ComponentFields.h"

namespace client {

void TweenLineRendererWidth::SetValue(float width) {
    value_ = width;
    // Looked up on first use and kept; while none is found, each call searches again and just
    // value_ changes.
    if (!line_) line_ = sceneObject()->GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = line_.Get()) line->startWidth = line->endWidth = width;
}

TweenLineRendererWidth* TweenLineRendererWidth::Begin(engine::SceneObject* object, float duration,
                                                      float fromWidth, float toWidth) {
    auto* t = engine::UITweener::Begin<TweenLineRendererWidth>(object, duration);
    if (!t) return nullptr;
    t->SetValue(fromWidth);
    t->from = fromWidth;
    t->to = toWidth;
    if (duration <= 0) {
        // from and to must be set by now, since this final sample computes the end width from
        // them.
        t->Sample(1.0f, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenLineRendererWidth::OnUpdate(float p, bool) {
    // From 1 to 100, p = 0.25 gives 0.75 + 25 = 25.75.
    SetValue((1 - p) * from + p * to);
}

void TweenLineRendererWidth::RegisterType() {
    engine::ComponentRegistry::Register<TweenLineRendererWidth>(
        "TweenLineRendererWidth", [](engine::FieldList<TweenLineRendererWidth>& f) {
            f.Field("duration",
                    static_cast<float TweenLineRendererWidth::*>(&TweenLineRendererWidth::duration))
                .Field("delay", static_cast<float TweenLineRendererWidth::*>(&TweenLineRendererWidth::delay))
                .Field("from", &TweenLineRendererWidth::from)
                .Field("to", &TweenLineRendererWidth::to);
        });
}

}  // namespace client
