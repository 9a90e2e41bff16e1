/*
 * Plays one scale transfer at a time: Play stores the end points and builds a tween, Update
 * advances it by the frame time, and the tween's end callback disables the component and then
 * calls the handler.
 */
#include "fish/controllers/NormalMonsterVariationAni.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"

namespace client {

engine::AnimationCurve NormalMonsterVariationAni::DefaultCurve() {
    // The values run from 0 to about -0.98 at time 0.21, up to 1.52 at 0.55, and end at 0.994,
    // just short of 1.
    return engine::AnimationCurve({{0, 0, 0, 1},
                                   {0.2112869f, -0.9800612f, -1.790876f, -1.790876f},
                                   {0.5522177f, 1.523486f, 1.028916f, 1.028916f},
                                   {1, 0.994043f, -3.667115f, -3.667115f}});
}

NormalMonsterVariationAni* NormalMonsterVariationAni::Play(engine::SceneObject* go, const engine::Vector3& target,
                                                           float time) {
    if (!go) return nullptr;
    auto* c = go->GetComponent<NormalMonsterVariationAni>();
    if (!c) c = go->AddComponent<NormalMonsterVariationAni>();
    // Taken from the current scale, so a transfer started in the middle of another goes on from
    // where that one stands.
    c->fromScale = go->transform().localScale();
    c->toScale = target;
    c->duration = time;
    // The tween takes its values when built, so it must be rebuilt after the fields are set.
    c->Build();
    c->SetEnabled(true);
    return c;
}

void NormalMonsterVariationAni::Build() {
    engine::Transform* t = sceneObject() ? &transform() : nullptr;
    // The lambda owns a copy, so a later change to aniCurve counts only from the next Build.
    const engine::AnimationCurve curve = aniCurve;
    tween_ = std::make_shared<SimpleTween::TweenLocalScale>(
        t, fromScale, toScale, duration,
        SimpleTween::LerpFromCurve([curve](float x) { return curve.Evaluate(x); }), [this] {
            // Disabling comes before the handler; afterwards it would switch off a transfer that
            // the handler had just started through Play.
            SetEnabled(false);
            // The handler may start the next transfer: it is taken first.
            auto end = onVariationAniEnd;
            if (end) end();
        });
}

void NormalMonsterVariationAni::Update() {
    if (tween_) tween_->Update(engine::Time::deltaTime());
}

void NormalMonsterVariationAni::RegisterType() {
    engine::ComponentRegistry::Register<NormalMonsterVariationAni>(
        "NormalMonsterVariationAni", [](engine::FieldList<NormalMonsterVariationAni>& f) {
            f.Field("duration", &NormalMonsterVariationAni::duration)
                .Field("fromScale", &NormalMonsterVariationAni::fromScale)
                .Field("toScale", &NormalMonsterVariationAni::toScale)
                .Field("aniCurve", &NormalMonsterVariationAni::aniCurve);
        });
}

}  // namespace client
