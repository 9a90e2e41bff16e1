/*
 * Checks the scene light, which caps the screen width, passes the device's scale to the hit
 * detector and sends clocks, fades and a projector matrix to shader globals each frame. Frames
 * last 0.02 s, so the expected values and send counts follow from the number of steps. Clocks and
 * the frame rate live in static members that the fixture resets before each case. The projector
 * computes its matrix in its own call, and the light forwards it on a later frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/scene/HitScreenFactor.h"
#include "effects/scene/RavoCtrlLight.h"
#include "effects/scene/RavoLight.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::HitScreenFactor;
using client::RavoCtrlLight;
using client::ravoLight;
using engine::Shader;

namespace {
struct SceneLight : ::testing::Test {
    testsupport::FrameDriver frames{0.02f};
    // Starts at -1, which no case expects, so a factor that was never written shows up.
    float factor = -1;
    void SetUp() override {
        Shader::ClearGlobals();
        HitScreenFactor::SetWriter([this](float f) { factor = f; });
        RavoCtrlLight::timea = 0;
        RavoCtrlLight::offset = 0;
        RavoCtrlLight::timespeed = 0.04f;
        RavoCtrlLight::m_curFPS = 0;
    }
    void TearDown() override {
        // The writer captures this fixture, so it has to be removed before the fixture goes away.
        HitScreenFactor::SetWriter(nullptr);
        engine::Screen::Reset();
        Shader::ClearGlobals();
    }
    RavoCtrlLight* MakeLight() {
        return engine::SceneObject::Create("SceneLight")->AddComponent<RavoCtrlLight>();
    }
};
}  // namespace

TEST_F(SceneLight, TheWidthIsCappedAndTheHitDetectorGetsTheDeviceFactor) {
    struct Case {
        int w, h, cw, ch;
        // Device width over capped width: 2340 / 1280 = 1.828125, and the height shrinks by the
        // same factor, 1080 / 1.828125 = 590.8, rounded to 591. A screen already 1280 wide keeps
        // its size and a factor of 1.
        float factor;
    } cases[] = {{1920, 1080, 1280, 720, 1.5f}, {1280, 720, 1280, 720, 1.0f}, {2340, 1080, 1280, 591, 1.828125f}};
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        auto* light = MakeLight();
        EXPECT_EQ(engine::Screen::width(), c.cw);
        EXPECT_EQ(engine::Screen::height(), c.ch);
        EXPECT_EQ(light->capWidth(), c.cw);
        EXPECT_FLOAT_EQ(factor, c.factor);
        // Measured again after the cap (as the hit detector does when it
        // starts), the factor is still the device's.
        EXPECT_FLOAT_EQ(HitScreenFactor::DeviceFactor(), c.factor);
        engine::DestroyImmediate(light->sceneObject());
    }
    // One warm-up for each of the three lights made in the loop.
    EXPECT_EQ(Shader::warmupCount(), 3);
    EXPECT_EQ(Shader::GetGlobalTexture("sc2"), engine::Texture2D::blackTexture());
    EXPECT_EQ(Shader::GetGlobalFloat("_level"), -1);
    EXPECT_EQ(Shader::GetGlobalFloat("rp"), 3);
}

TEST_F(SceneLight, ClocksAndOpeningFades) {
    MakeLight();
    int timeopenStopped = -1, timeopen2Stopped = -1;
    for (int frame = 1; frame <= 5000; ++frame) {
        int before = Shader::GlobalSetCount("timeopen"), before2 = Shader::GlobalSetCount("timeopen2");
        frames.Step();
        // The first frame in which the send count doesn't rise is the one after the fade's last
        // send.
        if (timeopenStopped < 0 && Shader::GlobalSetCount("timeopen") == before) timeopenStopped = frame;
        if (timeopen2Stopped < 0 && Shader::GlobalSetCount("timeopen2") == before2) timeopen2Stopped = frame;
    }
    // 100 s of frames.
    EXPECT_NEAR(RavoCtrlLight::timea, 4.0f, 1e-3);
    EXPECT_NEAR(RavoCtrlLight::timea1, 0.08f, 1e-4);
    EXPECT_NEAR(RavoCtrlLight::timea2, 0.4f, 1e-4);
    EXPECT_NEAR(RavoCtrlLight::timea3, 0.8f, 1e-3);
    EXPECT_EQ(Shader::GlobalSetCount("timea"), 5000);
    EXPECT_NEAR(Shader::GetGlobalFloat("timex"), 100.0f, 1e-2);
    // "timeopen" runs from 0.6 past 1.1 (about 1.67 s), "timeopen2" past 0.99 (about 3.3 s).
    EXPECT_NEAR(timeopenStopped * 0.02f, 1.7f, 0.04f);
    EXPECT_NEAR(timeopen2Stopped * 0.02f, 3.32f, 0.04f);
    EXPECT_GT(Shader::GetGlobalFloat("timeopen3"), 0.5f);
    // The value stops just past 0.5, overshooting by less than 0.01.
    EXPECT_LT(Shader::GetGlobalFloat("timeopen3"), 0.51f);
    // The light faded in over 5 s and stopped being sent.
    EXPECT_EQ(Shader::GlobalSetCount("lightbright"), 250);
}

TEST_F(SceneLight, HardLightFadesInAgainAndTheLevelIsSentOnChange) {
    auto* light = MakeLight();
    // 300 frames outlast the 250 of the opening fade, so the count taken next is settled.
    frames.Step(300);
    const int sent = Shader::GlobalSetCount("lightbright");
    light->setSelHard(true);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_hard"), 2.8f);
    frames.Step(10);
    EXPECT_EQ(Shader::GlobalSetCount("lightbright"), sent + 10);
    // The fade starts over from 0 and gains 0.004 a frame: ten frames give 0.04, and 250 would
    // give 1.
    EXPECT_NEAR(RavoCtrlLight::lightbright, 0.04f, 1e-5);
    light->setSelHard(false);
    EXPECT_EQ(Shader::GetGlobalFloat("_hard"), 0);

    const int levels = Shader::GlobalSetCount("_level");
    frames.Step(5);
    EXPECT_EQ(Shader::GlobalSetCount("_level"), levels);
    RavoCtrlLight::texlodfloat = 2;
    frames.Step(5);
    EXPECT_EQ(Shader::GlobalSetCount("_level"), levels + 1);
    EXPECT_EQ(Shader::GetGlobalFloat("_level"), 2);
}

TEST_F(SceneLight, WithoutAProjectorProjM2IsZeroEveryFrame) {
    MakeLight();
    frames.Step(3);
    // The zero matrix is sent again on each of the three frames, not just once.
    EXPECT_EQ(Shader::GlobalSetCount("projM2"), 3);
    EXPECT_EQ(Shader::GetGlobalMatrix("projM2"), engine::Matrix4x4::Zero());
}

TEST_F(SceneLight, FramesAreCountedFromTheFirstFrame) {
    // Two seconds pass before the scene light comes.
    frames.Step(100);
    MakeLight();
    frames.Step(2);
    EXPECT_EQ(RavoCtrlLight::m_curFPS, 0);
    // 60 frames are 1.2 s, enough for a one-second count to complete; after the first two frames
    // it still read 0.
    frames.Step(60);
    // About a second of 50 frames, not the start's surplus (which reads 1).
    EXPECT_NEAR(RavoCtrlLight::m_curFPS, 51, 1);
}

TEST_F(SceneLight, TheProjectorMatchesHandValuesAndKeepsItsLastGoodMatrix) {
    testsupport::LogCapture logs;
    auto* go = engine::SceneObject::Create("Projector");
    auto* proj = go->AddComponent<ravoLight>();
    EXPECT_TRUE(proj->timerRunning());
    proj->projector_tr = &go->transform();
    proj->fov = 1;
    proj->aspect = 2;
    proj->n = 1;
    proj->f = 11;
    auto* light = MakeLight();
    light->ll = proj;
    frames.Step();
    proj->Proj();
    // At the origin looking along +z: a point 10 ahead.
    engine::Vector4 p = proj->outer() * engine::Vector4(1, 2, 10, 1);
    // The field of view is in radians, so half of fov = 1 goes straight into the tangent.
    const float d = 1.0f / std::tan(0.5f);
    // Clip space is moved from -1..1 to 0..1 by halving and adding half of w; with w = 10 that
    // adds 5 to each axis.
    EXPECT_NEAR(p.x, 0.5f * d / 2 + 5, 1e-4);
    EXPECT_NEAR(p.y, 0.5f * d * 2 + 5, 1e-4);
    // With n = 1 and f = 11 the depth terms are (11 + 1) / 10 = 1.2 and 2 * 11 * 1 / 10 = 2.2.
    EXPECT_NEAR(p.z, 0.5f * (-1.2f * 10 - 2.2f) + 5, 1e-4);
    EXPECT_NEAR(p.w, 10, 1e-5);
    frames.Step();
    EXPECT_EQ(Shader::GetGlobalMatrix("projM2"), proj->outer());

    const engine::Matrix4x4 good = proj->outer();
    // Each set would divide by zero in its own way: the tangent of a zero fov, a zero aspect, and
    // f - n = 0.
    for (auto bad : {std::tuple{0.0f, 2.0f, 1.0f, 11.0f}, {1.0f, 0.0f, 1.0f, 11.0f}, {1.0f, 2.0f, 5.0f, 5.0f}}) {
        std::tie(proj->fov, proj->aspect, proj->n, proj->f) = bad;
        frames.Step();
        proj->Proj();
        // The second call must not log again, since the warning comes once per run of bad values.
        proj->Proj();
        EXPECT_EQ(proj->outer(), good);
        // A good projection in between arms the warning again, which is why three bad sets give
        // three log lines.
        proj->fov = 1, proj->aspect = 2, proj->n = 1, proj->f = 11;
        frames.Step();
        proj->Proj();
    }
    EXPECT_EQ(logs.Count("make no projection; the last one is kept"), 3);
    for (float v : Shader::GetGlobalMatrix("projM2").m) EXPECT_TRUE(std::isfinite(v));
    // The timer goes with the component.
    engine::DestroyImmediate(go);
    // The light was given this projector, so the frame also has to run with it destroyed.
    frames.Step();
}
