#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "effects/scene/RavoLight.h"

namespace engine {
class Camera;
}

namespace client {

// The scene's light: owns the global shader values of light, tint, slow
// clocks, opening fades, texture level and projector, caps the rendering
// width at 1280, tells the hit detector the screen factor, warms the
// shaders up and counts frames per second for the scripts.
class RavoCtrlLight : public engine::Behaviour {
public:
    static void RegisterType();

    // Process-wide, for the scripts and the scene effects.
    static bool movebgkey;
    static float texlodfloat;
    static std::int32_t state;
    static float movespeed;
    static float accspeed;
    static float offset;
    static bool Ingame;
    static engine::Ref<engine::SceneObject> lightCam;
    static float lightbright;
    static bool bglightkey;
    static float movebg;
    static bool bglightkey2;
    static float timespeed;
    static float timea;
    static float timeadd;
    static float timea1;
    static float timea2;
    static float timea3;
    static std::int32_t m_curFPS;

    engine::Ref<ravoLight> ll;
    engine::Color gc = engine::Color::white;
    float addtime = 0;

    // Switches lightCam's object (nothing without one).
    void openlight(bool on);
    // On: "_hard" 2.8 and the light fades in again from 0; off: "_hard" 0.
    void setSelHard(bool on);

    int capWidth() const { return capWidth_; }
    float timeopen() const { return timeopen_; }
    float timeopen2() const { return timeopen2_; }
    float timeopen3() const { return timeopen3_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float timef_ = 0;
    float frameClock_ = 0;
    float timeopen_ = 0.6f;
    float timeopen2_ = 0;
    float timeopen3_ = 1;
    float lastLevel_ = -1;
    int capWidth_ = 0;
    float lastRealtime_ = 0;
    float fpsTime_ = 0;
    std::int32_t fpsFrames_ = 0;
    engine::Matrix4x4 projM2Source_ = engine::Matrix4x4::Zero();
};

// Publishes a light camera's view-projection as "projSH" every frame.
class PerspProject : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::Camera> lightCam;

protected:
    void Update() override;
};

}  // namespace client
