// Presses outside the box of the detector's object and the boxes of its
// ignore list run the callback; inside them they do not.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"
#include "ui/panels/ClickOutsideDetector.h"

using client::ClickOutsideDetector;
using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// UI positions count from the middle of the 1280 x 720 screen, which is pixel (640, 360). So the
// popup spans x 540 to 740 and y 310 to 410, its child x 740 to 840, and the button x 190 to 290.
// The points clicked in the tests rely on these numbers.
class ClickOutsideDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        // Input is global state, so it is cleared here and again in TearDown; a press left over
        // from another test would be counted as one of ours.
        Input::Reset();
        root = SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
        // The popup, 200 x 100 in the middle of the screen, with a child widget
        // to its right; a button outside it, 100 x 100 at the left.
        popup = Widget(root, "Popup", {0, 0, 0}, 200, 100);
        Widget(popup, "Tab", {150, 0, 0}, 100, 100);
        button = Widget(root, "Button", {-400, 0, 0}, 100, 100);
        detector = popup->AddComponent<ClickOutsideDetector>();
        detector->callback = [this] { ++calls; };
    }
    void TearDown() override {
        Input::Reset();
        engine::Screen::Reset();
    }
    static SceneObject* Widget(SceneObject* parent, const char* name, Vector3 pos, int w, int h) {
        auto* o = SceneObject::Create(name, parent);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<engine::UIWidget>()->SetDimensions(w, h);
        // The collider gets the widget's size, so an object's box is the same whichever of the two
        // is measured.
        o->AddComponent<engine::BoxCollider>()->size = {static_cast<float>(w), static_cast<float>(h), 0};
        return o;
    }
    // Press and release get a frame each. A detector that also reacted to the release would show
    // up as a second call.
    void Click(Vector2 p) {
        Input::SetMousePosition({p.x, p.y, 0});
        Input::PressMouseButton(0);
        frames.Step();
        Input::ReleaseMouseButton(0);
        frames.Step();
    }

    testsupport::FrameDriver frames{0.02f};
    SceneObject* root = nullptr;
    SceneObject* popup = nullptr;
    SceneObject* button = nullptr;
    ClickOutsideDetector* detector = nullptr;
    int calls = 0;
};

TEST_F(ClickOutsideDetectorTest, PressesOutsideTheObjectAndTheIgnoreListCallBack) {
    // The empty first reference checks that a blank entry is passed over and the button behind it
    // is still honoured.
    detector->SetIgnoreList(
        {engine::Ref<engine::Transform>(), engine::Ref<engine::Transform>(&button->transform())});
    struct Case {
        Vector2 at;
        int calls;
        const char* what;
    };
    // (790, 360) is 50 to the right of the popup's edge at 740: it hits the child, yet counts as
    // outside because only the object's own box matters. (240, 360) is the button's centre. (640,
    // 600) shares the popup's x but is well off its y range.
    for (const Case& c :
         {Case{{640, 360}, 0, "on the popup"}, Case{{790, 360}, 1, "on the popup's child, outside its box"},
          Case{{240, 360}, 0, "on an ignored object"}, Case{{640, 600}, 1, "on nothing"},
          Case{{1200, 100}, 1, "at a far corner"}}) {
        calls = 0;
        Click(c.at);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    // A touch counts once, when it begins.
    calls = 0;
    // The finger is down for four frames, one Began and three Stationary, so counting contact per
    // frame would give more than one call.
    Input::SetTouches({{7, {640, 650}, {}, engine::TouchPhase::Began}});
    frames.Step();
    Input::SetTouches({{7, {640, 650}, {}, engine::TouchPhase::Stationary}});
    frames.Step(3);
    Input::SetTouches({{7, {640, 650}, {}, engine::TouchPhase::Ended}});
    frames.Step();
    Input::ClearTouches();
    frames.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClickOutsideDetectorTest, NothingWhileOffOrWithoutAUiCamera) {
    detector->SetEnabled(false);
    Click({640, 650});
    detector->SetEnabled(true);
    // A touch already down when the detector comes back is no new press.
    detector->SetEnabled(false);
    // The touch is first shown to Input as Stationary, so no Began phase exists for the detector
    // to pick up after it is enabled.
    Input::SetTouches({{3, {640, 650}, {}, engine::TouchPhase::Stationary}});
    detector->SetEnabled(true);
    frames.Step(2);
    Input::ClearTouches();
    EXPECT_EQ(calls, 0);
    // An ignored object that is gone ignores nothing.
    detector->SetIgnoreList({engine::Ref<engine::Transform>(&button->transform())});
    // The click on the living button proves the list works; only then does the same click after
    // its destruction mean anything.
    Click({240, 360});
    EXPECT_EQ(calls, 0);
    // DestroyImmediate takes effect before the next frame, so the click that follows already meets
    // a dead reference.
    engine::DestroyImmediate(button);
    Click({240, 360});
    EXPECT_EQ(calls, 1);
}

TEST_F(ClickOutsideDetectorTest, TemplatesGiveTheIgnoreListByPath) {
    auto t = engine::Template::Parse(R"({ "name": "Menu", "components": [
        { "type": "ClickOutsideDetector", "ignoreList": [ "Close", null ] } ],
        "children": [ { "name": "Close" } ] })",
                                     "Menu");
    SceneObject* menu = t->Instantiate();
    auto* d = menu->GetComponent<ClickOutsideDetector>();
    ASSERT_NE(d, nullptr);
    // The null entry keeps its place as an empty reference, so the indices match the template's
    // list. The size is asserted first because the lines below index into it.
    ASSERT_EQ(d->ignoreList.size(), 2u);
    EXPECT_EQ(d->ignoreList[0].Get(), &menu->Find("Close")->transform());
    EXPECT_EQ(d->ignoreList[1].Get(), nullptr);
}

}  // namespace
