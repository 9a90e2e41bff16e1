/*
 * Attaches small motion and clipping components to scene objects, lets a frame driver run them and
 * reads what they leave in transforms, line points and material vectors. The components do their
 * work during the frames, so each test sets their fields first, then steps, then checks. The
 * length of a frame is chosen per test, because some results depend on elapsed time and others on
 * the number of frames. Touches and the main camera are global state, which the last test puts
 * back when it is done with them.
 */
#include <gtest/gtest.h>

#include "effects/particles/MotionEffects.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRoot.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"

using engine::Vector3;

TEST(MotionEffects, SpinOrbitAndLine) {
    testsupport::FrameDriver frames(0.25f);
    auto* spin = engine::SceneObject::Create("Spin")->AddComponent<client::SelfRotate>();
    spin->y = 90;
    auto* centre = engine::SceneObject::Create("Centre");
    auto* orbit = engine::SceneObject::Create("Orbit")->AddComponent<client::AroundObj>();
    orbit->transform().SetPosition(Vector3(1, 0, 0));
    orbit->center = &centre->transform();
    orbit->speed = 90;  // per frame, whatever the frame's length
    auto* lineGo = engine::SceneObject::Create("Line");
    auto* lr = lineGo->AddComponent<engine::LineRenderer>();
    auto* arrow = lineGo->AddComponent<client::ArrowLine>();
    arrow->LR = lr;
    auto* a = engine::SceneObject::Create("A");
    a->transform().SetPosition(Vector3(2, 3, 4));
    arrow->townarray = {&a->transform(), &centre->transform()};
    frames.Step();
    // The spin is per second: 90 degrees times a frame of 0.25 s gives 22.5.
    EXPECT_NEAR(spin->transform().eulerAngles().y, 22.5f, 1e-3);
    EXPECT_NEAR(orbit->transform().position().x, 0, 1e-5);
    // One frame is a quarter turn about the z axis, from (1, 0, 0) to (0, 1, 0). Scaled by the
    // frame time it would have been 22.5 degrees.
    EXPECT_NEAR(orbit->transform().position().y, 1, 1e-5);
    ASSERT_EQ(lr->positionCount(), 2);
    EXPECT_EQ(lr->positions[0], Vector3(2, 3, 4));
}

TEST(MotionEffects, ParticlesAreClippedToTheirPanelAfterHalfASecond) {
    testsupport::FrameDriver frames(0.1f);
    auto* root = engine::SceneObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    auto* panel = engine::SceneObject::Create("Panel", root);
    panel->AddComponent<engine::UIPanel>();
    auto* fx = engine::SceneObject::Create("Fx", panel);
    auto* r = fx->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<engine::Material>());
    fx->AddComponent<client::EffectClip>();
    frames.Step(4);
    // After 0.4 s the area is still unset; the two frames that follow pass the half second.
    EXPECT_FALSE(r->material()->GetVector("_Area").z != 0);
    frames.Step(2);
    auto area = r->material()->GetVector("_Area");
    // The vector holds the lowest x and y, then the highest. A panel without clipping gives 1280
    // by 720 around the centre.
    EXPECT_FLOAT_EQ(area.x, -640);
    EXPECT_FLOAT_EQ(area.y, -360);
    EXPECT_FLOAT_EQ(area.z, 640);
    EXPECT_FLOAT_EQ(area.w, 360);

    // A clipping panel gives its region, moved by its clip offset.
    auto* clipped = engine::SceneObject::Create("Clipped", root);
    auto* cp = clipped->AddComponent<engine::UIPanel>();
    cp->clipping = engine::UIPanel::Clipping::SoftClip;
    cp->baseClipRegion = engine::Vector4(10, 20, 100, 50);
    cp->clipOffset = engine::Vector2(5, 0);
    clipped->transform().SetLocalPosition(Vector3(100, 0, 0));
    auto* cfx = engine::SceneObject::Create("Fx", clipped);
    auto* cr = cfx->AddComponent<engine::MeshRenderer>();
    cr->SetSharedMaterial(std::make_shared<engine::Material>());
    cfx->AddComponent<client::EffectClip>();
    frames.Step(6);
    area = cr->material()->GetVector("_Area");
    // The region is a centre and a size. In x, the panel at 100, the centre at 10 and the offset
    // of 5 add up to 115, and half of 100 on either side gives 65 and 165. In y, 20 less and plus
    // 25 gives -5 and 45.
    EXPECT_FLOAT_EQ(area.x, 65);
    EXPECT_FLOAT_EQ(area.y, -5);
    EXPECT_FLOAT_EQ(area.z, 165);
    EXPECT_FLOAT_EQ(area.w, 45);

    // Without a panel above it the clip does nothing.
    auto* lone = engine::SceneObject::Create("Lone");
    auto* lr = lone->AddComponent<engine::MeshRenderer>();
    lr->SetSharedMaterial(std::make_shared<engine::Material>());
    lone->AddComponent<client::EffectClip>();
    frames.Step(6);
    EXPECT_EQ(lr->material()->GetVector("_Area").z, 0);
}

TEST(MotionEffects, OneFingerDragsTwoFingersScaleBetweenOneAndOneAndAHalf) {
    testsupport::FrameDriver frames;
    auto touch = [](int id, engine::Vector2 p, engine::Vector2 d, engine::TouchPhase phase) {
        engine::Touch t;
        t.fingerId = id;
        t.position = p;
        t.deltaPosition = d;
        t.phase = phase;
        return t;
    };
    using engine::TouchPhase;
    auto* go = engine::SceneObject::Create("Model");
    auto* sr = go->AddComponent<client::ScaleAndRotate>();
    // Lets the component run a frame without touches before the first drag.
    frames.Step();
    engine::Input::SetTouches({touch(0, {10, 10}, {4, -2}, TouchPhase::Moved)});
    frames.Step();
    // The finger's movement is added to the local position one to one.
    EXPECT_EQ(go->transform().localPosition(), Vector3(4, -2, 0));
    // Two fingers: the first frame of the second only stores them.
    engine::Input::SetTouches(
        {touch(0, {0, 0}, {}, TouchPhase::Moved), touch(1, {100, 0}, {}, TouchPhase::Began)});
    frames.Step();
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
    // Pinching in from scale 1 would go below 1: nothing.
    engine::Input::SetTouches(
        {touch(0, {0, 0}, {}, TouchPhase::Moved), touch(1, {90, 0}, {}, TouchPhase::Moved)});
    frames.Step();
    // The distance shrinks from 100 to 90 px, which would make the scale 0.9. The refused frame
    // still stores its touches, so the next distance is compared with 90.
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
    // Out by 20 px a frame: +0.2 each time, up to just under 1.5.
    for (float x : {110.0f, 130.0f, 150.0f}) {
        engine::Input::SetTouches(
            {touch(0, {0, 0}, {}, TouchPhase::Moved), touch(1, {x, 0}, {}, TouchPhase::Moved)});
        frames.Step();
    }
    // From 90, the steps to 110 and 130 give 1.2 and 1.4. The third would reach 1.6, beyond the
    // limit, and is refused.
    EXPECT_NEAR(go->transform().localScale().x, 1.4f, 1e-5);
    // The stored touch has moved on to 150 although the scale did not change.
    EXPECT_NEAR(sr->oldTouch2.position.x, 150, 1e-5);
    engine::Input::Reset();

    // The main camera's view: in front and inside, else not.
    auto* cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
    client::GlobalObjs::s_mainCam = cam;
    EXPECT_TRUE(client::ScaleAndRotate::IsVisibleToMainCamera(Vector3(0, 0, 10)));
    EXPECT_FALSE(client::ScaleAndRotate::IsVisibleToMainCamera(Vector3(0, 0, -10)));
    // This point is in front of the camera but far to the side, so depth alone does not decide.
    EXPECT_FALSE(client::ScaleAndRotate::IsVisibleToMainCamera(Vector3(100, 0, 10)));
    // The pointer is global and would otherwise still name this test's camera in later tests.
    client::GlobalObjs::s_mainCam = nullptr;
}
