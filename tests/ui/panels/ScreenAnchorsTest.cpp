// The screen-edge anchors (captured again a few frames after a resize), the
// anchored offsets, the notch adjustment and the UI followers of 3D targets.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/GlobalObjs.h"
#include "support/Expect.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/panels/ScreenAnchor.h"
#include "ui/panels/UIFollowTarget.h"
#include "ui/panels/UIFollower.h"
#include "ui/panels/UILayoutAdj.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

class ScreenAnchorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        // The captured positions are static, so those of an earlier test have to be dropped before
        // the new anchors exist.
        ScreenAnchor::ResetForTests();
        root = SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();  // flexible: one UI unit per pixel
        gamePanel = SceneObject::Create("GamePanel", root);
        gamePanel->AddComponent<engine::UIPanel>();
        GlobalObjs::s_gamePanel = gamePanel;
        SceneObject* holder = SceneObject::Create("ScreenAnchor", gamePanel);
        anchor = holder->AddComponent<ScreenAnchor>();
        const char* names[6] = {"BottomLeft", "BottomCenter", "BottomRight",
                                "TopLeft",    "TopCenter",    "TopRight"};
        // Has to keep the order of names above, since one index picks both the object's name and
        // the field it is stored in.
        engine::Ref<SceneObject>* fields[6] = {&anchor->m_bottomLeftObj,  &anchor->m_bottomCenterObj,
                                               &anchor->m_bottomRightObj, &anchor->m_topLeftObj,
                                               &anchor->m_topCenterObj,   &anchor->m_topRightObj};
        for (int i = 0; i < 6; ++i) {
            SceneObject* o = SceneObject::Create(names[i], holder);
            auto* w = o->AddComponent<engine::UIWidget>();
            w->SetDimensions(0, 0);
            // The index encodes the place: i % 3 gives 0, 0.5 or 1 across the width, and the first
            // three sit on the bottom edge, the others on the top. For i = 5 that is 1 across and
            // 1 up, the top right corner.
            w->leftAnchor = {engine::Ref<SceneObject>(root), 0.5f * (i % 3), 0};
            (i < 3 ? w->bottomAnchor : w->topAnchor) = {engine::Ref<SceneObject>(root), i < 3 ? 0.0f : 1.0f,
                                                        0};
            *fields[i] = engine::Ref<SceneObject>(o);
        }
    }
    void TearDown() override {
        ScreenAnchor::ResetForTests();
        GlobalObjs::s_gamePanel = nullptr;
        engine::Screen::Reset();
    }

    testsupport::FrameDriver frames{0.02f};
    SceneObject* root = nullptr;
    SceneObject* gamePanel = nullptr;
    ScreenAnchor* anchor = nullptr;
};

TEST_F(ScreenAnchorsTest, EachResizeIsCapturedAgainFiveFramesLater) {
    frames.Step(7);  // the first frame always schedules a capture
    // Positions are measured from the centre of the screen, so 1280 by 720 puts the corners at 640
    // and 360 on either side of zero.
    testsupport::ExpectNear(ScreenAnchor::bottomLeft(), Vector3(-640, -360, 0), 1e-3f);
    testsupport::ExpectNear(ScreenAnchor::topRight(), Vector3(640, 360, 0), 1e-3f);

    engine::Screen::SetResolution(1600, 900);
    // Three frames are fewer than the wait of five, so the old height still holds: 720 / 2 = 360.
    // The four frames after that pass the limit, and the value becomes 900 / 2 = 450.
    frames.Step(3);
    testsupport::ExpectNear(ScreenAnchor::topCenter(), Vector3(0, 360, 0), 1e-3f);
    frames.Step(4);
    testsupport::ExpectNear(ScreenAnchor::topCenter(), Vector3(0, 450, 0), 1e-3f);
    testsupport::ExpectNear(ScreenAnchor::bottomRight(), Vector3(800, -450, 0), 1e-3f);

    // Width and height change places, so the bottom edge goes to -1280 / 2 = -640 and the left one
    // to -720 / 2 = -360.
    engine::Screen::SetResolution(720, 1280);  // turned
    frames.Step(7);
    testsupport::ExpectNear(ScreenAnchor::bottomCenter(), Vector3(0, -640, 0), 1e-3f);
    testsupport::ExpectNear(ScreenAnchor::topLeft(), Vector3(-360, 640, 0), 1e-3f);
}

TEST_F(ScreenAnchorsTest, AnchoredOffsetsLandInTheTargetsSpaceAndAnUnknownKindIsBottomLeft) {
    frames.Step(7);
    SceneObject* seat = SceneObject::Create("Seat", gamePanel);
    seat->transform().SetLocalPosition(Vector3(100, 50, 0));
    // Kind 4 is the top centre at (0, 360). Adding the offset gives (10, 340), and taking away the
    // seat's own position (100, 50) leaves (-90, 290).
    testsupport::ExpectNear(ScreenAnchor::GetAnchorPos(4, seat, Vector3(10, -20, 0)), Vector3(-90, 290, 0),
                            1e-3f);
    testsupport::ExpectNear(ScreenAnchor::GetAnchorPos(9, seat, Vector3(10, 20, 0)),
                            ScreenAnchor::GetAnchorPos(0, seat, Vector3(10, 20, 0)), 1e-3f);
    // A negative kind falls back to the bottom left as well: -640 - 100 = -740 and -360 - 50 =
    // -410.
    testsupport::ExpectNear(ScreenAnchor::GetAnchorPos(-1, seat, {}), Vector3(-740, -410, 0), 1e-3f);
    testsupport::LogCapture logs;
    // Without a target there is no space to convert into, so the result is zero and the call is
    // logged.
    testsupport::ExpectNear(ScreenAnchor::GetAnchorPos(0, nullptr, {}), Vector3(), 1e-6f);
    EXPECT_TRUE(logs.Contains("ScreenAnchor.GetAnchorPos"));
}

TEST_F(ScreenAnchorsTest, TheNotchAdjustmentAppliesOnceAndRestoresExactly) {
    SceneObject* bar = SceneObject::Create("Bar", gamePanel);
    auto* w = bar->AddComponent<engine::UIWidget>();
    w->leftAnchor = {engine::Ref<SceneObject>(root), 0, 12};
    w->rightAnchor = {engine::Ref<SceneObject>(root), 1, -12};
    w->bottomAnchor = {engine::Ref<SceneObject>(root), 0, 5};
    w->topAnchor = {engine::Ref<SceneObject>(root), 0, 65};
    auto* adj = bar->AddComponent<UILayoutAdj>();
    adj->leftOffset = 40;
    adj->rightOffset = -40;
    adj->topOffset = -10;
    // Lets the anchors size the widget first: 1280 less 12 on each side is 1256. The position kept
    // below as the reference for the restore also depends on this frame.
    frames.Step();
    EXPECT_FALSE(adj->adjusted());
    EXPECT_EQ(w->width, 1256);
    const Vector3 before = bar->transform().localPosition();

    adj->SetAdjusted(true);
    // A repeated call must not add the offsets again; the left anchor would then be 92 instead of
    // 12 + 40 = 52.
    adj->SetAdjusted(true);
    EXPECT_EQ(w->leftAnchor.absolute, 52);
    EXPECT_EQ(w->rightAnchor.absolute, -52);
    EXPECT_EQ(w->topAnchor.absolute, 55);
    // No frame is stepped here, so SetAdjusted itself has to bring the widget up to date. The
    // width is 1280 - 52 - 52 = 1176 and the height 55 - 5 = 50.
    EXPECT_EQ(w->width, 1176);
    EXPECT_EQ(w->height, 50);

    adj->SetAdjusted(false);
    EXPECT_EQ(w->leftAnchor.absolute, 12);
    EXPECT_EQ(w->rightAnchor.absolute, -12);
    EXPECT_EQ(w->bottomAnchor.absolute, 5);
    EXPECT_EQ(w->topAnchor.absolute, 65);
    EXPECT_EQ(w->width, 1256);
    testsupport::ExpectNear(bar->transform().localPosition(), before, 1e-4f);
}

class FollowTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        SceneObject* camObj = SceneObject::Create("Main Camera");
        camObj->transform().SetPosition(Vector3(0, 0, -10));
        game = camObj->AddComponent<engine::Camera>();
        SceneObject* uiCamObj = SceneObject::Create("UICamera");
        ui = uiCamObj->AddComponent<engine::Camera>();
        ui->orthographic = true;
        // Half the height of the view, so the UI camera sees two world units from bottom to top.
        ui->orthographicSize = 1;
        GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(game);
        GlobalObjs::s_nguiCam = engine::Ref<engine::Camera>(ui);
        fish = SceneObject::Create("Fish");
        label = SceneObject::Create("Mark");
        // The followers show and hide this child and not the label itself, so visibility is read
        // from it.
        SceneObject::Create("Icon", label);
    }
    void TearDown() override {
        GlobalObjs::s_mainCam = nullptr;
        GlobalObjs::s_nguiCam = nullptr;
        engine::Screen::Reset();
    }
    // Puts the fish at a viewport x (y centred) ten units in front of the camera.
    void FishAtViewportX(float x) {
        // The camera stands at z = -10, so a depth of ten puts the fish on the plane z = 0.
        fish->transform().SetPosition(game->ViewportToWorldPoint(Vector3(x, 0.5f, 10)));
    }
    bool IconShown() const { return label->GetChild(0)->activeSelf(); }

    testsupport::FrameDriver frames{0.02f};
    engine::Camera* game = nullptr;
    engine::Camera* ui = nullptr;
    SceneObject* fish = nullptr;
    SceneObject* label = nullptr;
};

TEST_F(FollowTargetTest, ShowsWithinTheThresholdAndHidesOutsideOrBehindTheCamera) {
    auto* f = label->AddComponent<UIFollowTarget>();
    f->target = engine::Ref<engine::Transform>(&fish->transform());
    // Widens the visible range of the viewport from 0 to 1 by a tenth on each side: 1.05 still
    // counts as visible, 1.15 does not.
    f->threshold = 0.1f;
    f->downdis = 5;
    FishAtViewportX(1.05f);
    frames.Step();
    EXPECT_TRUE(f->isVisible);
    EXPECT_TRUE(IconShown());
    // The viewport point of the game camera is placed through the UI camera, then lowered by
    // downdis, and z is flattened to zero. The label has no parent, so its local position can be
    // compared directly.
    Vector3 expected = ui->ViewportToWorldPoint(Vector3(1.05f, 0.5f, 10)) - Vector3(0, 5, 0);
    expected.z = 0;
    testsupport::ExpectNear(label->transform().localPosition(), expected, 1e-3f);

    FishAtViewportX(1.15f);
    frames.Step();
    EXPECT_FALSE(f->isVisible);
    EXPECT_FALSE(IconShown());

    // Brought back into view first, so that the final hide can only come from the fish being
    // behind the camera.
    FishAtViewportX(0.5f);
    frames.Step();
    EXPECT_TRUE(IconShown());
    fish->transform().SetPosition(Vector3(0, 0, -20));  // behind the camera, centred on screen
    frames.Step();
    EXPECT_FALSE(IconShown());
}

TEST_F(FollowTargetTest, WithoutATargetItLogsAndSwitchesItselfOff) {
    testsupport::LogCapture logs;
    auto* f = label->AddComponent<UIFollowTarget>();
    // The missing target is noticed within a frame. The component then disables itself, so it does
    // not go on running without one.
    frames.Step();
    EXPECT_FALSE(f->enabled());
    EXPECT_TRUE(logs.Contains("Expected to have 'target' set to a valid transform"));
}

TEST_F(FollowTargetTest, AFollowerSitsOverItsTargetAndADestroyedTargetIsNone) {
    auto* f = label->AddComponent<UIFollower>();
    // Set before the target, because SetTargetTrans places the label at once and the check below
    // runs without a frame. The offset is in screen pixels: it is added between the projection by
    // the game camera and the way back through the UI camera.
    f->offset = Vector3(0, 20, 0);
    FishAtViewportX(0.25f);
    f->SetTargetTrans(&fish->transform());
    Vector3 screen = game->WorldToScreenPoint(fish->transform().position()) + Vector3(0, 20, 0);
    screen.z = 0;
    testsupport::ExpectNear(label->transform().position(), ui->ScreenToWorldPoint(screen), 1e-4f);
    const Vector3 at = label->transform().position();
    // The object is destroyed while the follower still refers to its transform. The reference then
    // has to test as empty, and the label stays where it was last placed.
    engine::DestroyImmediate(fish);
    frames.Step();
    EXPECT_FALSE(f->m_targetTrans);
    testsupport::ExpectNear(label->transform().position(), at, 1e-6f);
}

}  // namespace
}  // namespace client
