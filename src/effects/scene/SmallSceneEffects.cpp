/*
 * Small independent scene components, each driven by its own Update and the frame time: a pulsing
 * tint, a one-time frame rate test, a swaying camera, a billboard and a moving texture. They share
 * no state with each other. Start or OnEnable fetches the target or resets the clock, and Update
 * then writes one material, renderer or transform.
 */
#include "effects/scene/SmallSceneEffects.h"

#include <algorithm>
#include <cmath>

#include "effects/scene/RavoCtrlLight.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void CityBuildingShadeCtrl::Start() {
    // The skinned renderer takes precedence when both are set. The tint is kept so that EndShades
    // can restore it.
    if (auto* s = skin_mesh_render.Get())
        mat = s->material();
    else if (auto* m = mesh_render.Get())
        mat = m->material();
    if (mat) {
        engine::Color c = mat->GetColor("_TintColor");
        origTint = Vector4(c.r, c.g, c.b, c.a);
    }
}

void CityBuildingShadeCtrl::StartShades(float min, float max, float d) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(d > 0)) {
        GameLogger::LogError("CityBuildingShadeCtrl StartShades: the duration " + std::to_string(d) +
                             " is not above 0; the shading is left as it was");
        return;
    }
    minAlpha = min;
    maxAlpha = max;
    duration = d;
    // Alpha per second, so one sweep takes d seconds: from 0.2 to 0.5 in 2 seconds is 0.15. The
    // first sweep goes down.
    rate = (max - min) / d;
    rising = false;
    active = true;
}

void CityBuildingShadeCtrl::EndShades() {
    active = false;
    if (mat) mat->SetColor("_TintColor", engine::Color(origTint.x, origTint.y, origTint.z, origTint.w));
}

void CityBuildingShadeCtrl::Update() {
    if (!active || !mat) return;
    const float dt = engine::Time::deltaTime();
    // The alpha is read back from the material, so the pulse continues from whatever value is
    // there. From 1.0 with bounds 0.2 and 0.5, the first step is still above the maximum and is
    // cut to 0.5.
    curAlpha = mat->GetColor("_TintColor").a;
    float a = rising ? curAlpha + rate * dt : curAlpha - rate * dt;
    if (a < minAlpha) {
        rising = true;
        a = minAlpha;
    } else if (a > maxAlpha) {
        rising = false;
        a = maxAlpha;
    }
    mat->SetColor("_TintColor", engine::Color(origTint.x, origTint.y, origTint.z, a));
}

void VeryLowSet::OnEnable() {
    // Each enabling repeats the test, so a renderer hidden earlier is shown again if the new test
    // frame is fast enough.
    LowTime = 0;
    key = false;
}

void VeryLowSet::Update() {
    const float dt = engine::Time::deltaTime();
    if (LowTime < 0.5f) {
        LowTime += dt;
        return;
    }
    if (key) return;
    // A single frame decides, the first one after LowTime has reached 0.5: at most 0.05 seconds,
    // or 20 frames a second, keeps the renderer on.
    if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(dt <= 0.05f);
    key = true;
}

void LRMoveCam::Start() {
    if (auto* m = movecam.Get()) {
        // The sway is added to this resting place and not to the current position, so it cannot
        // drift.
        baseY = m->localPosition().y;
        baseZ = m->localPosition().z;
    }
    elapsed = 0;
}

void LRMoveCam::Update() {
    elapsed += engine::Time::deltaTime();
    auto* m = movecam.Get();
    if (!m) return;
    // A movebg of 0.2 gives x = -(100 + 120) = -220. Y and z share one sine, 4 and 6 units either
    // way, with a period of about 6.3 seconds.
    pos = Vector3(-(RavoCtrlLight::movebg * 500 + 120), baseY + std::sin(elapsed) * 4, baseZ + std::sin(elapsed) * 6);
    m->SetLocalPosition(pos);
}

void lookAtCam::Start() {
    // A target set in the scene is kept. Otherwise the main camera is used if it is active, and
    // the object "UICamera" if not.
    if (m_camTrans) return;
    if (engine::Camera* c = GlobalObjs::s_mainCam.Get(); c && c->sceneObject()->activeInHierarchy())
        m_camTrans = &c->transform();
    else if (engine::SceneObject* ui = engine::Scene::Find("UICamera"))
        m_camTrans = &ui->transform();
}

void lookAtCam::OnEnable() {
    elapsed = 0;
    pulse = 0;
}

void lookAtCam::Update() {
    elapsed += engine::Time::deltaTime();
    // The sine is lifted to 0 to 2 before scaling, so pulse runs from 0 to 0.16 and the object
    // never shrinks below 1. At 25 radians a second that is about four pulses a second.
    pulse = (std::sin(elapsed * 25) + 1) * 0.08f;
    if (m_isscale) transform().SetLocalScale(Vector3(1 + pulse, 1 + pulse, 1 + pulse));
    if (engine::Transform* cam = m_camTrans.Get()) transform().LookAt(cam->position());
}

void RavoAniUv::Start() {
    // This is the shared material, so the moving offset shows on other renderers that use it.
    if (auto* r = GetComponent<engine::Renderer>()) mat = r->sharedMaterial();
}

void RavoAniUv::Update() {
    const float dt = engine::Time::deltaTime();
    // The initial wait is spent once; the frame that uses it up still moves nothing.
    if (delaytime > 0) {
        delaytime -= dt;
        return;
    }
    if (loop) {
        if (t >= 1) {
            // A negative delay becomes a pause: with -1 and speed 1, t needs a second to climb to
            // 0, and the max below holds the offset at mov1 meanwhile.
            t = delay;
            return;
        }
        // dt times speed, as the single pass steps: a power of dt would make
        // the speed depend on the frame rate.
        t += dt * speed;
        uvOffset = Vector2::Lerp(mov1, mov2, std::max(t, 0.0f));
        if (mat) mat->SetTextureOffset("_MainTex", uvOffset);
        return;
    }
    if (t >= 1) return;
    t += dt * speed;
    // The clamp makes the last step land exactly on mov2, after which the check on t ends the
    // motion.
    uvOffset = Vector2::Lerp(mov1, mov2, std::clamp(t, 0.0f, 1.0f));
    if (!mat) {
        GameLogger::LogError("粒子材质 is none");
        return;
    }
    mat->SetTextureOffset("_MainTex", uvOffset);
}

void CityBuildingShadeCtrl::RegisterType() {
    engine::ComponentRegistry::Register<CityBuildingShadeCtrl>(
        "CityBuildingShadeCtrl", [](engine::FieldList<CityBuildingShadeCtrl>& f) {
            f.Field("skin_mesh_render", &CityBuildingShadeCtrl::skin_mesh_render)
                .Field("mesh_render", &CityBuildingShadeCtrl::mesh_render);
        });
}

void VeryLowSet::RegisterType() {
    engine::ComponentRegistry::Register<VeryLowSet>("VeryLowSet", [](engine::FieldList<VeryLowSet>&) {});
}

void LRMoveCam::RegisterType() {
    engine::ComponentRegistry::Register<LRMoveCam>(
        "LRMoveCam", [](engine::FieldList<LRMoveCam>& f) { f.Field("movecam", &LRMoveCam::movecam); });
}

void lookAtCam::RegisterType() {
    engine::ComponentRegistry::Register<lookAtCam>("lookAtCam", [](engine::FieldList<lookAtCam>& f) {
        f.Field("m_camTrans", &lookAtCam::m_camTrans).Field("m_isscale", &lookAtCam::m_isscale);
    });
}

void RavoAniUv::RegisterType() {
    engine::ComponentRegistry::Register<RavoAniUv>("RavoAniUv", [](engine::FieldList<RavoAniUv>& f) {
        f.Field("speed", &RavoAniUv::speed)
            .Field("delaytime", &RavoAniUv::delaytime)
            .Field("delay", &RavoAniUv::delay)
            .Field("loop", &RavoAniUv::loop)
            .Field("mov1", &RavoAniUv::mov1)
            .Field("mov2", &RavoAniUv::mov2);
    });
}

}  // namespace client
