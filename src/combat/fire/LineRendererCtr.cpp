/*
 * Draws a beam in one of two modes and fades it out. In straight mode SetStartPos writes the
 * line's two points once; after InitPointRoot, Update steps the moving points and LateUpdate
 * redraws the line from them each frame. Start finds the line and its material, which FadeOut then
 * tints, so a fade asked for before the material is known ends at once.
 */
#include "combat/fire/LineRendererCtr.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"
#include "ui/panels/TweenLineRendererWidth.h"

namespace client {

using engine::Vector3;

engine::Material* LineRendererCtr::material() const {
    if (changeMaterial) return changeMaterial.get();
    return nullptr;
}

void LineRendererCtr::Start() {
    // A line or material assigned before Start is kept; only an empty one is looked up.
    if (!lineRenderer) lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (!changeMaterial)
        if (engine::LineRenderer* line = lineRenderer.Get()) {
            line->material();  // its own copy, so the fade leaves other beams alone
            if (!line->sharedMaterials().empty()) changeMaterial = line->sharedMaterials()[0];
        }
    // A scaleRange of 50 gives the width tween 0.5 and 0.05; zero or less starts no tween.
    if (scaleRange > 0 && GetComponent<engine::LineRenderer>())
        if (TweenLineRendererWidth* t =
                TweenLineRendererWidth::Begin(sceneObject(), 2, scaleRange * 0.01f, scaleRange * 0.001f))
            t->delay = 3;
}

void LineRendererCtr::SetStartPos(const Vector3& position) {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    // Degrees become radians, with half a turn added for a top seat. A fireGunRot of 90 gives the
    // direction (0, 1, 0), so the beam ends 100 units above its start; with isTop the angle is 270
    // and it ends 100 units below.
    const float theta = static_cast<float>(isTop ? fireGunRot + 180 : fireGunRot) * kPi / 180.0f;
    line->positions = {position, position + Vector3(-std::cos(theta), std::sin(theta), 0) * 100.0f};
}

void LineRendererCtr::InitPointRoot(const Vector3& position) {
    m_isTwist = true;
    points_.Init(sceneObject(), position);
}

void LineRendererCtr::Update() {
    if (m_isTwist) points_.Step(engine::Time::deltaTime(), fireGunRot, isTop);
}

void LineRendererCtr::LateUpdate() {
    // Runs after the frame's Update calls, so the line is drawn from points already stepped.
    if (m_isTwist) points_.UpdateLine(sceneObject(), lineRenderer.Get());
}

void LineRendererCtr::FadeOut(float alpha, Callback callback) {
    fadeCallback_ = callback;
    fadeFrom_ = alpha;
    if (!material()) {
        if (callback) callback(sceneObject());
        return;
    }
    StartRoutine(Fade(alpha, std::move(callback)));
}

engine::Routine LineRendererCtr::Fade(float alpha, Callback callback) {
    float a = alpha;
    // Counts frames, not seconds, so the length depends on the frame rate. An alpha of 0.12 shows
    // 0.12, 0.07 and 0.02 for a frame each, then calls back; zero or less calls back without
    // waiting.
    while (a > 0) {
        if (engine::Material* m = material()) m->SetColor("_TintColor", engine::Color(0.5f, 0.5f, 0.5f, a));
        co_await engine::NextFrame{};
        a -= 0.05f;
    }
    if (callback) callback(sceneObject());
}

void LineRendererCtr::RegisterType() {
    engine::ComponentRegistry::Register<LineRendererCtr>(
        "LineRendererCtr", [](engine::FieldList<LineRendererCtr>& f) {
            f.Field("scaleRange", &LineRendererCtr::scaleRange)
                .Field("fireGunRot", &LineRendererCtr::fireGunRot)
                .Field("isTop", &LineRendererCtr::isTop);
        });
}

}  // namespace client
