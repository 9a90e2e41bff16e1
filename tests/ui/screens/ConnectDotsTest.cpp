// The connect-the-dots unlock on a small screen of its own, driven by
// injected presses, drags and releases through the UI camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"
#include "ui/screens/SaveByLinePointSerialize.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Builds a row of lockable points under a UI root and camera, then plays a finger through injected
// mouse input, one frame per move. The fixture notes the two success events by name as they
// arrive, so the tests can compare their order and number as well as the state of the points.
// Timing rests on the clip lengths given here: the tests step to just before and just after a
// clip's end. Build has to run before any other helper, and a gesture stays pressed until Release
// is called.
engine::AnimationState Clip(const char* name, float length) {
    engine::AnimationState s;
    s.name = name;
    s.length = length;
    return s;
}

class ConnectDotsTest : public ::testing::Test {
protected:
    // A screen of `points` marked points in a row, with or without the closing animation.
    void Build(int points, bool closing) {
        // The screen size is set before the camera exists; the camera's 360 is then half of the
        // 720 pixel height, which the screen positions of the points rely on.
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        SceneObject* root = SceneObject::Create("UI Root");
        uiRoot = root->AddComponent<engine::UIRoot>();
        SceneObject* camObj = SceneObject::Create("UICamera", root);
        camObj->transform().SetLocalPosition(Vector3(0, 0, -10));
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 360;
        camObj->AddComponent<engine::UICamera>();
        // The camera is also handed over through a global, which outlives the test and is
        // therefore cleared in TearDown.
        GlobalObjs::s_nguiCam = engine::Ref<engine::Camera>(cam);

        screen = SceneObject::Create("LinePointScreen", root);
        dots = screen->AddComponent<SaveByLinePointSerialize>();
        hand = SceneObject::Create("hand", screen);
        tip = SceneObject::Create("tip_txt", screen);
        dots->hand = engine::Ref<SceneObject>(hand);
        dots->tip_txt = engine::Ref<SceneObject>(tip);
        lines = SceneObject::Create("lines", screen);
        SceneObject* line = SceneObject::Create("line", lines);
        // A segment needs two ends, so the template line gets room for two positions.
        line->AddComponent<engine::LineRenderer>()->positions.resize(2);
        dots->m_unlockLine = engine::Ref<SceneObject>(line);
        for (int i = 0; i < points; ++i) {
            SceneObject* holder = SceneObject::Create("point" + std::to_string(i), screen);
            // Points stand 300 apart from the left: point 0 at -300, point 1 at 0, point 2 at 300.
            // With locks 80 wide there is a gap of 220 between neighbours.
            holder->transform().SetLocalPosition(Vector3(-300.0f + 300.0f * i, 0, 0));
            auto* anim = holder->AddComponent<engine::Animation>();
            anim->playAutomatically = false;
            // The tests expect quan_tingliu on a point after a reset, quan_lv while it is visited
            // and quan_in once the puzzle is solved. The 0.4 s of quan_in times the ending when
            // there is no closing animation.
            anim->clips = {Clip("quan_tingliu", 1), Clip("quan_lv", 1), Clip("quan_in", 0.4f)};
            anims.push_back(anim);
            SceneObject* lock = SceneObject::Create("lock", holder);
            lock->AddComponent<engine::UIWidget>()->SetDimensions(80, 80);
            SceneObject* unlock = SceneObject::Create("unlock", holder);
            unlock->SetActive(false);
            dots->m_lockMsg.push_back({engine::Ref<SceneObject>(lock), engine::Ref<SceneObject>(unlock)});
        }
        // Without the closing animation m_sucessAnimation stays unset, and the finished event has
        // to follow the point's own clip instead.
        if (closing) {
            SceneObject::Create("bg_sp_node", screen);
            auto* out = screen->AddComponent<engine::Animation>();
            out->playAutomatically = false;
            out->clips = {Clip("linepoint_save_node_out", 1.0f)};
            dots->m_sucessAnimation = engine::Ref<engine::Animation>(out);
        }
        // Both events go into one list, so a wrong order or a repeat shows up in a plain
        // comparison.
        for (const char* e :
             {SaveByLinePointSerialize::kSuccessEvent, SaveByLinePointSerialize::kSuccessAnimDoneEvent}) {
            std::string name = e;
            EventDispatcher::instance().Regist(
                name, MyEventHandler::Lambda(
                          this, name, [this, name](const engine::ValueList&) { events.push_back(name); }));
        }
        frames.Step();
    }
    void TearDown() override {
        // The dispatcher is shared and the handlers hold a pointer to this fixture, so they must
        // be gone before the fixture is destroyed.
        EventDispatcher::instance().ClearEvents(SaveByLinePointSerialize::kSuccessEvent);
        EventDispatcher::instance().ClearEvents(SaveByLinePointSerialize::kSuccessAnimDoneEvent);
        GlobalObjs::s_nguiCam = nullptr;
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // Gives the place of a point's lock on the screen, in the coordinates the injected mouse uses.
    // It also works for a visited point, whose lock object is inactive but keeps its transform.
    engine::Vector2 ScreenOf(int point) const {
        return uiRoot->WorldToScreenPoint(
            dots->m_lockMsg[static_cast<size_t>(point)].lockObject->transform().position());
    }
    void PointerTo(engine::Vector2 at) {
        engine::Input::SetMousePosition(Vector3(at.x, at.y, 0));
        frames.Step();
    }
    void Press(engine::Vector2 at) {
        engine::Input::SetMousePosition(Vector3(at.x, at.y, 0));
        engine::Input::PressMouseButton(0);
        frames.Step();
    }
    // The mouse stays where the last move left it, so the button goes up over that spot.
    void Release() {
        engine::Input::ReleaseMouseButton(0);
        frames.Step();
    }
    // Presses the first point of the order and drags across the others.
    void Gesture(const std::vector<int>& order) {
        // The order must not be empty, since its first entry is read unchecked. The button is
        // still down on return, which lets a test look at the drag before it calls Release.
        Press(ScreenOf(order[0]));
        for (size_t i = 1; i < order.size(); ++i) PointerTo(ScreenOf(order[i]));
    }
    bool Visited(int point) const {
        const LockMsg& m = dots->m_lockMsg[static_cast<size_t>(point)];
        return !m.lockObject->activeSelf() && m.unlockObject->activeSelf();
    }

    // At 0.02 s a frame, StepSeconds(0.9f) comes to about 45 frames.
    testsupport::FrameDriver frames{0.02f};
    engine::UIRoot* uiRoot = nullptr;
    SceneObject* screen = nullptr;
    SceneObject* hand = nullptr;
    SceneObject* tip = nullptr;
    SceneObject* lines = nullptr;
    SaveByLinePointSerialize* dots = nullptr;
    std::vector<engine::Animation*> anims;
    std::vector<std::string> events;
};

TEST_F(ConnectDotsTest, AnyOrderSolvesAndTheFinishedEventFollowsTheClosingClipOnce) {
    Build(3, true);
    int called = 0, ended = 0;
    dots->onSaveSuccess = [&] { ++called; };
    dots->onSaveSuccessAniEnd = [&] { ++ended; };
    Gesture({2, 0, 1});
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(Visited(0) && Visited(1) && Visited(2));
    EXPECT_EQ(anims[0]->playingClip(), "quan_lv");
    PointerTo(ScreenOf(0));  // over a visited point again: no new segment
    // The count follows the visited points and not the gaps between them: three points give 3, and
    // two give 2 in the next test.
    EXPECT_EQ(dots->segmentCount(), 3u);
    // All points are visited by now, yet success waits for the button to go up.
    EXPECT_TRUE(events.empty());
    Release();
    EXPECT_TRUE(dots->solved());
    EXPECT_EQ(events, std::vector<std::string>{"ON_LINE_POINT_SUCCESS"});
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(lines->activeSelf()) << "the lines go with their holder";
    EXPECT_EQ(anims[1]->playingClip(), "quan_in");
    frames.StepSeconds(0.9f);
    EXPECT_EQ(events.size(), 1u) << "the closing clip lasts 1 s";
    // This brings the time since the release to about 1.1 s, past the end of the 1 s clip.
    frames.StepSeconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"ON_LINE_POINT_SUCCESS", "ON_LINE_POINT_SUCCESS_ANIM_DONE"}));
    // Solved is final: presses do nothing and the finished event came once.
    Press(ScreenOf(0));
    Release();
    // Two seconds would be enough for the closing clip to run through again and send a second
    // event.
    frames.StepSeconds(2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(ended, 1);
}

TEST_F(ConnectDotsTest, ReleasingWithAPointMissingResetsEverythingButTheHints) {
    Build(3, true);
    Gesture({0, 1});
    EXPECT_EQ(dots->segmentCount(), 2u);
    Release();
    // Release has already run one frame, so the reset is checked after two.
    frames.Step();
    EXPECT_FALSE(dots->solved());
    EXPECT_TRUE(dots->visited().empty());
    EXPECT_EQ(dots->segmentCount(), 0u);
    EXPECT_EQ(lines->childCount(), 1) << "only the hidden template is left";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Visited(i));
        EXPECT_EQ(anims[static_cast<size_t>(i)]->playingClip(), "quan_tingliu");
    }
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(events.empty());

    // Dragging over the points from a press on nothing draws nothing.
    Press(engine::Vector2(640, 600));
    // The button is still held from a press 240 pixels off the row's middle, while a lock reaches
    // just 40 from it. A drag has to begin on a point to count.
    PointerTo(ScreenOf(0));
    PointerTo(ScreenOf(1));
    EXPECT_TRUE(dots->visited().empty());
    Release();
    // A second try with all three in a new order solves it.
    Gesture({1, 2, 0});
    Release();
    EXPECT_TRUE(dots->solved());
}

TEST_F(ConnectDotsTest, ALonePointIsSolvedByATapAndFinishesAfterItsOwnClip) {
    Build(1, false);
    Press(ScreenOf(0));
    Release();
    EXPECT_TRUE(dots->solved());
    EXPECT_EQ(events, std::vector<std::string>{"ON_LINE_POINT_SUCCESS"});
    // 0.3 s is short of the 0.4 s clip, and the 0.15 s below carries the time past it.
    frames.StepSeconds(0.3f);
    EXPECT_EQ(events.size(), 1u);
    frames.StepSeconds(0.15f);
    EXPECT_EQ(events.size(), 2u) << "quan_in lasts 0.4 s";
}

}  // namespace
}  // namespace client
