/*
 * Holds small per-frame behaviours for effects: spinning, orbiting, drawing a line through moving
 * points, clipping materials to a panel and touch control. Each works on its own object and keeps
 * its own state. Objects they refer to are looked up again through a Ref at the time of use, so a
 * missing one makes the step do nothing. The RegisterType functions name the fields that a
 * template can fill in.
 */
#include "effects/particles/MotionEffects.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

using engine::Vector3;

void SelfRotate::Update() {
    const float dt = engine::Time::deltaTime();
    // Scaling by the frame time keeps the speed independent of the frame rate: x = 90 at dt = 0.02
    // turns 1.8 degrees this frame.
    transform().Rotate(Vector3(x * dt, y * dt, z * dt));
}

void AroundObj::Update() {
    engine::Transform* c = center.Get();
    if (!c) return;
    // Around the centre's position, about its forward axis.
    const engine::Quaternion q = engine::Quaternion::AngleAxis(speed, c->forward());
    // Turning the offset from the centre keeps the distance unchanged. The same turn is then
    // applied to the object's rotation, so it keeps the same side towards the centre.
    transform().SetPosition(c->position() + q * (transform().position() - c->position()));
    transform().SetRotation(q * transform().rotation());
}

void ArrowLine::Start() {
    if (auto* lr = LR.Get()) lr->positions.resize(townarray.size());
}

void ArrowLine::Update() {
    auto* lr = LR.Get();
    if (!lr) return;
    // Both sizes are checked because the two lists are public and may change after Start. A point
    // whose object is gone leaves its place in the line at the last position written.
    for (size_t i = 0; i < townarray.size() && i < lr->positions.size(); ++i)
        if (engine::Transform* t = townarray[i].Get()) lr->positions[i] = t->position();
}

void EffectClip::Start() {
    // A panel set beforehand wins over the search through the parents; a filled material list is
    // likewise kept as it is.
    if (!base_panel) base_panel = sceneObject()->GetComponentInParent<engine::UIPanel>();
    if (m_materialList.empty())
        for (auto* r : GetComponents<engine::Renderer>())
            if (auto* m = r->material()) m_materialList.push_back(m);
}

void EffectClip::Update() {
    if (clipped) return;
    waited += engine::Time::deltaTime();
    if (waited >= 0.5f) {
        // Set before Clip and whatever its outcome, so the area is written at most once.
        clipped = true;
        Clip();
    }
}

void EffectClip::Clip() {
    engine::UIPanel* panel = base_panel.Get();
    if (!panel) return;
    // A panel without a clip region spans the screen; without a root it has no place.
    if (panel->clipping == engine::UIPanel::Clipping::None && !panel->GetComponentInParent<engine::UIRoot>())
        return;
    const auto corners = panel->worldCorners();
    const Vector3 &bl = corners[0], &tr = corners[2];
    // The rectangle is packed into one vector: x and y hold the bottom left corner, z and w the
    // top right, in world space.
    for (auto* m : m_materialList) m->SetVector("_Area", engine::Vector4(bl.x, bl.y, tr.x, tr.y));
}

void ScaleAndRotate::Start() {
    engine::Input::SetMultiTouchEnabled(true);
}

void ScaleAndRotate::Update() {
    const auto& touches = engine::Input::touches();
    if (touches.empty()) return;
    engine::Transform& t = transform();
    if (touches.size() == 1) {
        const engine::Vector2 d = touches[0].deltaPosition;
        const Vector3 p = t.localPosition();
        t.SetLocalPosition(Vector3(p.x + d.x, p.y + d.y, p.z));
        return;
    }
    const engine::Touch &a = touches[0], &b = touches[1];
    // In the frame the second finger lands there is no earlier distance to compare with, so the
    // touches are only stored.
    if (b.phase != engine::TouchPhase::Began) {
        const float now = (b.position - a.position).magnitude();
        const float before = (oldTouch2.position - oldTouch1.position).magnitude();
        // A spread of 100 units adds 1 to the scale: fingers moving from 200 to 220 apart add 0.2.
        const float delta = (now - before) / 100;
        const Vector3 s = t.localScale() + Vector3(delta, delta, delta);
        // A step that would reach or pass a limit is dropped, not cut to fit: 1.45 plus 0.1 leaves
        // the scale at 1.45.
        if (s.x > 1 && s.y > 1 && s.z > 1 && s.x < 1.5f && s.y < 1.5f && s.z < 1.5f) t.SetLocalScale(s);
    }
    oldTouch1 = a;
    oldTouch2 = b;
}

bool ScaleAndRotate::IsVisibleToMainCamera(const Vector3& world) {
    engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    if (!cam) return false;
    const engine::Transform& ct = cam->transform();
    // Points behind the camera can also project into the 0..1 range, so they are ruled out before
    // the viewport test.
    if (Vector3::Dot(ct.forward(), (world - ct.position()).normalized()) <= 0) return false;
    const Vector3 v = cam->WorldToViewportPoint(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void ScaleAndRotate::RegisterType() {
    engine::ComponentRegistry::Register<ScaleAndRotate>("ScaleAndRotate",
                                                        [](engine::FieldList<ScaleAndRotate>&) {});
}

void SelfRotate::RegisterType() {
    engine::ComponentRegistry::Register<SelfRotate>("SelfRotate", [](engine::FieldList<SelfRotate>& f) {
        f.Field("x", &SelfRotate::x).Field("y", &SelfRotate::y).Field("z", &SelfRotate::z);
    });
}

void AroundObj::RegisterType() {
    engine::ComponentRegistry::Register<AroundObj>("AroundObj", [](engine::FieldList<AroundObj>& f) {
        f.Field("center", &AroundObj::center).Field("speed", &AroundObj::speed);
    });
}

void ArrowLine::RegisterType() {
    engine::ComponentRegistry::Register<ArrowLine>("ArrowLine", [](engine::FieldList<ArrowLine>& f) {
        f.Field("LR", &ArrowLine::LR).Field("townarray", &ArrowLine::townarray);
    });
}

void EffectClip::RegisterType() {
    engine::ComponentRegistry::Register<EffectClip>("EffectClip", [](engine::FieldList<EffectClip>& f) {
        f.Field("base_panel", &EffectClip::base_panel);
    });
}

}  // namespace client
