/*
 * Feeds the scene's global shader values from one component. Awake sets the starting values and
 * caps the resolution, Start resets the opening fades and the frame counter, and Update advances
 * the clocks and publishes them. Most inputs are process-wide statics, so a change to timespeed,
 * offset or texlodfloat made elsewhere shows at the next Update. PerspProject works on its own and
 * only publishes a camera matrix.
 */
#include "effects/scene/RavoCtrlLight.h"

#include <cmath>

#include "effects/scene/HitScreenFactor.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace client {

using engine::Shader;

bool RavoCtrlLight::movebgkey = false;
float RavoCtrlLight::texlodfloat = 0;
std::int32_t RavoCtrlLight::state = 0;
float RavoCtrlLight::movespeed = 1;
float RavoCtrlLight::accspeed = 1;
float RavoCtrlLight::offset = 0;
bool RavoCtrlLight::Ingame = false;
engine::Ref<engine::SceneObject> RavoCtrlLight::lightCam;
float RavoCtrlLight::lightbright = 0;
bool RavoCtrlLight::bglightkey = true;
float RavoCtrlLight::movebg = 0;
bool RavoCtrlLight::bglightkey2 = false;
float RavoCtrlLight::timespeed = 0.04f;
float RavoCtrlLight::timea = 0;
float RavoCtrlLight::timeadd = 0;
float RavoCtrlLight::timea1 = 0;
float RavoCtrlLight::timea2 = 0;
float RavoCtrlLight::timea3 = 0;
std::int32_t RavoCtrlLight::m_curFPS = 0;

namespace {
constexpr int kMaxWidth = 1280;
}

void RavoCtrlLight::Awake() {
    movebgkey = true;
    capWidth_ = engine::Screen::width();
    // From the device's size, which the cap below does not change.
    HitScreenFactor::Write(HitScreenFactor::DeviceFactor());
    Shader::WarmupAll();
    lightbright = 0;
    setSelHard(false);
    accspeed = 0.2f;
    movespeed = 1;
    movebg = 0;
    // texlodfloat, lastLevel_ and the shader all start at -1, so Update sends "_level" again only
    // after someone changes texlodfloat.
    texlodfloat = -1;
    lastLevel_ = -1;
    Shader::SetGlobalFloat("_level", -1);
    bglightkey2 = true;
    Shader::SetGlobalFloat("bweight", 0);
    Shader::SetGlobalTexture("sc2", engine::Texture2D::blackTexture());
    // A screen 1280 wide or narrower keeps its resolution.
    if (capWidth_ > kMaxWidth) {
        capWidth_ = kMaxWidth;
        const double w = engine::Screen::width(), h = engine::Screen::height();
        // Rounded to the nearest row: 2340 x 1080 gives 591, not 590.
        engine::Screen::SetResolution(kMaxWidth, static_cast<int>(std::lround(h / w * kMaxWidth)), true);
    }
    transform().SetPosition(engine::Vector3(0, 0, 0));
    gc = engine::Color::white;
    engine::Vector3 fwd = transform().forward();
    // This class sends the direction only here; turning the object later does not reach the
    // shaders.
    Shader::SetGlobalVector("lightdir", engine::Vector4(fwd.x, fwd.y, fwd.z, 0));
    Shader::SetGlobalFloat("rp", 3);
}

void RavoCtrlLight::Start() {
    bglightkey = true;
    Shader::SetGlobalVector("envcolor3", engine::Vector4(1, 1, 1, 1));
    fpsTime_ = 0;
    timeopen_ = 0.6f;
    timeopen2_ = 0;
    timeopen3_ = 1;
    // From the first frame: counting from the application's start would add
    // the whole start-up to the first second.
    lastRealtime_ = engine::Time::realtimeSinceStartup();
}

void RavoCtrlLight::Update() {
    const float dt = engine::Time::deltaTime();
    // Climbs by 0.2 a second, so a fade from 0 takes about 5 s. The last step may end slightly
    // above 1.
    if (lightbright < 1) {
        lightbright += dt * 0.2f;
        Shader::SetGlobalFloat("lightbright", lightbright);
    }
    if (lastLevel_ != texlodfloat) {
        lastLevel_ = texlodfloat;
        Shader::SetGlobalFloat("_level", texlodfloat);
    }
    if (addtime > 0) addtime -= dt * 0.1f;
    // The slow clock: at the default 0.04 it gains 1 in 25 s. offset shifts only the derived
    // clocks, not timea itself. After 100 s with offset 0, timea is 4 and the three others are
    // 0.08, 0.4 and 0.8.
    timea += dt * timespeed;
    timeadd = timea + offset;
    timea1 = timeadd * 0.02f;
    timea2 = timeadd * 0.1f;
    timea3 = timeadd * 0.2f;
    Shader::SetGlobalFloat("timea", timea);
    Shader::SetGlobalFloat("timea1", timea1);
    Shader::SetGlobalFloat("timea2", timea2);
    Shader::SetGlobalFloat("timea3", timea3);
    timef_ += dt;
    frameClock_ += dt;
    // Runs from 0.6 to 1.1 in about 1.7 s, after which the shader keeps the last value sent.
    if (timeopen_ < 1.1f) {
        timeopen_ += dt * 0.3f;
        Shader::SetGlobalFloat("timeopen", timeopen_);
    }
    if (timeopen2_ < 0.99f) {
        timeopen2_ += dt * 0.3f;
        // timeopen3_ mirrors the first half of the fade, falling from 1 to just above 0.5, then
        // holds while timeopen2_ goes on to 0.99.
        if (timeopen2_ < 0.5f) timeopen3_ = 1 - timeopen2_;
        Shader::SetGlobalFloat("timeopen2", timeopen2_);
        Shader::SetGlobalFloat("timeopen3", timeopen3_);
    }
    Shader::SetGlobalFloat("timef", frameClock_);
    Shader::SetGlobalFloat("timex", timef_);
    const float now = engine::Time::realtimeSinceStartup();
    // Measured in real time, so scaling or clamping of the frame time does not distort the count.
    fpsTime_ += now - lastRealtime_;
    lastRealtime_ = now;
    fpsFrames_ += 1;
    if (fpsTime_ > 1) {
        // Subtracting 1 instead of zeroing carries the remainder over: 1.02 s leaves 0.02 s for
        // the next count.
        fpsTime_ -= 1;
        m_curFPS = fpsFrames_;
        fpsFrames_ = 0;
    }
    Shader::SetGlobalVector("envcolor2", engine::Vector4(gc.r, gc.g, gc.b, gc.a));
    // If the light goes away, its last matrix stays in use; before any light was seen it is the
    // zero matrix.
    if (ravoLight* l = ll.Get()) projM2Source_ = l->outer();
    Shader::SetGlobalMatrix("projM2", projM2Source_);
}

void RavoCtrlLight::openlight(bool on) {
    if (engine::SceneObject* o = lightCam.Get()) o->SetActive(on);
}

void RavoCtrlLight::setSelHard(bool on) {
    if (on) {
        Shader::SetGlobalFloat("_hard", 2.8f);
        // Below 1 again, so Update resumes the fade by itself.
        lightbright = 0;
    } else {
        Shader::SetGlobalFloat("_hard", 0);
    }
}

// The product takes a world point into camera space first, then projects it. This lightCam is a
// camera of the component's own, separate from the static scene object of that name in
// RavoCtrlLight. Without a camera "projSH" keeps its last value.
void PerspProject::Update() {
    if (engine::Camera* c = lightCam.Get())
        Shader::SetGlobalMatrix("projSH", c->projectionMatrix() * c->worldToCameraMatrix());
}

// Only the light reference and the tint come from the template; the statics are set in code or by
// scripts.
void RavoCtrlLight::RegisterType() {
    engine::ComponentRegistry::Register<RavoCtrlLight>("RavoCtrlLight", [](engine::FieldList<RavoCtrlLight>& f) {
        f.Field("ll", &RavoCtrlLight::ll).Field("gc", &RavoCtrlLight::gc);
    });
}

void PerspProject::RegisterType() {
    engine::ComponentRegistry::Register<PerspProject>(
        "PerspProject", [](engine::FieldList<PerspProject>& f) { f.Field("lightCam", &PerspProject::lightCam); });
}

}  // namespace client
