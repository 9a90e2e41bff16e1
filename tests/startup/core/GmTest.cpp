/*
 * Checks the hidden entry to the Gm tools at two levels. The first tests feed points straight to
 * TapSequence, which turns each into a quadrant around a centre and counts correct presses. The
 * GmTest fixture then drives the real component through simulated input: presses or touches are
 * set, a frame is stepped, and the immediate-mode GUI is painted to see what it draws. Control
 * runs from the tap sequence or five fingers to the code field, and from the right code to either
 * the upload row or, when the scripts define a control panel, that panel and the Gm button.
 * Settings, server environment, input, GUI and Lua globals are shared by the whole process, so the
 * fixture sets and clears them around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/script/LuaState.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/log/TapSequence.h"
#include "startup/core/Gm.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "update/GameServerMgr.h"

using client::Gm;
using client::TapSequence;
using engine::Gui;
using engine::GuiItemKind;
using Q = TapSequence::Quadrant;

namespace {

constexpr const char* kCode = "test.gm.entry.code01";
// Half of the 1000 x 800 screen that the fixture sets, so the points from PointIn fall in the same
// quadrants in the direct tests and in the simulated taps.
const engine::Vector2 kCentre(500, 400);

engine::Vector2 PointIn(Q q) {
    switch (q) {
        case Q::UpperLeft:
            return {100, 700};
        case Q::UpperRight:
            return {900, 700};
        case Q::LowerLeft:
            return {100, 100};
        case Q::LowerRight:
            return {900, 100};
    }
    // Each enumerator returns above; this only gives the function a value on its remaining path.
    return {};
}

// Must stay equal to the kTapSequenceSetting string in GmTest::SetUp, because Unlock taps this
// list while Gm judges by the setting.
const std::vector<Q> kSeq = {Q::UpperLeft,  Q::UpperRight, Q::UpperRight, Q::LowerLeft,
                             Q::LowerRight, Q::LowerLeft,  Q::UpperLeft,  Q::LowerRight};

}  // namespace

TEST(GmTapSequence, QuadrantsAgainstTheCentreWithYUp) {
    EXPECT_EQ(TapSequence::QuadrantOf({100, 700}, kCentre), Q::UpperLeft);
    EXPECT_EQ(TapSequence::QuadrantOf({900, 100}, kCentre), Q::LowerRight);
    EXPECT_FALSE(TapSequence::QuadrantOf({500, 100}, kCentre));  // on the vertical centre line
    EXPECT_FALSE(TapSequence::QuadrantOf({100, 400}, kCentre));
    // Lower case and a space after the comma are accepted; the count must be exactly eight.
    EXPECT_TRUE(TapSequence::Parse("ul, UR,ll,lr,UL,UR,LL,LR"));
    EXPECT_FALSE(TapSequence::Parse("UL,UR,LL,LR,UL,UR,LL"));  // seven
    EXPECT_FALSE(TapSequence::Parse("UL,UR,LL,LR,UL,UR,LL,XX"));
}

TEST(GmTapSequence, EightRightPressesThenAnyPressUnlocks) {
    TapSequence t(kSeq);
    // Even the eighth right press returns false: it only arms the sequence, and the ninth press
    // reports the unlock and takes the position back to 0.
    for (auto q : kSeq) EXPECT_FALSE(t.Press(PointIn(q), kCentre));
    EXPECT_EQ(t.position(), 8);
    EXPECT_TRUE(t.Press(engine::Vector2(500, 400), kCentre));  // anywhere, even a centre line
    EXPECT_EQ(t.position(), 0);
}

TEST(GmTapSequence, AWrongPressStartsOverAndTheNextIsJudgedAsTheFirst) {
    TapSequence t(kSeq);
    for (int i = 0; i < 5; ++i) t.Press(PointIn(kSeq[i]), kCentre);
    EXPECT_EQ(t.position(), 5);
    // Position 5 expects LowerLeft; UpperLeft (the first quadrant) does not count as a new start.
    t.Press(PointIn(Q::UpperLeft), kCentre);
    EXPECT_EQ(t.position(), 0);
    t.Press(PointIn(Q::UpperLeft), kCentre);
    EXPECT_EQ(t.position(), 1);
    // The second entry is UpperRight, so LowerLeft is wrong here and drops the position from 1 to
    // 0.
    t.Press(PointIn(Q::LowerLeft), kCentre);
    EXPECT_EQ(t.position(), 0);
}

namespace {

class GmTest : public ::testing::Test {
public:
    void SetUp() override {
        Gui::Reset();
        engine::Screen::SetResolution(1000, 800);
        engine::Settings::SetValue(Gm::kAccessCodeSetting, kCode);
        engine::Settings::SetValue(Gm::kTapSequenceSetting, "UL,UR,UR,LL,LR,LL,UL,LR");
        client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(1);
        Gm::Init();
        gm = Gm::instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use gm without
        // a null check.
        ASSERT_NE(gm, nullptr);
        driver.Step();
    }
    void TearDown() override {
        engine::Input::Reset();
        client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(0);
        // The Lua state outlives a single test. A GmControlPanel left behind would send the next
        // right code to the control panel instead of the upload row. Current() may be null when no
        // Lua manager is there.
        if (auto* lua = client::LuaManager::Current())
            lua->state().DoString("GmControlPanel = nil; GmPanel = nil; gmShown = nil; gmPanel = nil");
        Gui::Reset();
    }
    // Press and release each get a frame of their own, so every tap is a separate press for code
    // that polls input once per frame.
    void Tap(engine::Vector2 p) {
        engine::Input::SetMousePosition(engine::Vector3(p.x, p.y, 0));
        engine::Input::PressMouseButton(0);
        driver.Step();
        engine::Input::ReleaseMouseButton(0);
        driver.Step();
    }
    void Unlock() {
        for (auto q : kSeq) Tap(PointIn(q));
        // The ninth press that completes the unlock; its place does not matter.
        Tap(PointIn(Q::UpperLeft));
    }
    const engine::ImGuiFrame& TypeCode(const std::string& text) {
        // The text has to be supplied before the paint, since an immediate-mode field hands over
        // its input while it is being drawn.
        Gui::TypeInto(0, text);
        return Gui::Paint();
    }

    testsupport::FrameDriver driver;
    Gm* gm = nullptr;
};

}  // namespace

TEST_F(GmTest, LivesOnItsOwnObjectAndDrawsNothingWhileLocked) {
    EXPECT_EQ(gm->sceneObject()->name(), "Gm");
    Gm::Init();
    EXPECT_EQ(Gm::instance(), gm);
    EXPECT_TRUE(Gui::Paint().empty());
}

TEST_F(GmTest, TapSequenceShowsTheCodeFieldAndTheCodeOpensTheUploadRow) {
    Unlock();
    ASSERT_TRUE(gm->codeFieldShown());
    const auto& f = Gui::Paint();
    auto fields = f.OfKind(GuiItemKind::TextField);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->width, 120);
    EXPECT_EQ(fields[0]->height, 40);
    EXPECT_EQ(f.items()[0].kind, GuiItemKind::Space);
    EXPECT_EQ(f.items()[0].space, 100);

    // A wrong code keeps the field open with what was typed.
    EXPECT_NE(TypeCode("test.gm.entry.wrong1").Find(GuiItemKind::TextField, "test.gm.entry.wrong1"), nullptr);
    EXPECT_TRUE(gm->codeFieldShown());
    EXPECT_FALSE(gm->uploadRowShown());

    // The right code: no GM control panel in the scripts, so the upload row.
    TypeCode(kCode);
    EXPECT_FALSE(gm->codeFieldShown());
    EXPECT_TRUE(gm->uploadRowShown());
    const auto& after = Gui::Paint();
    EXPECT_TRUE(after.OfKind(GuiItemKind::TextField).empty());
    const auto* button = after.Find(GuiItemKind::Button, Gm::kUploadButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 200);
    EXPECT_EQ(button->height, 50);
}

TEST_F(GmTest, FiveFingersShowTheCodeField) {
    std::vector<engine::Touch> touches(5);
    for (int i = 0; i < 5; ++i) touches[static_cast<size_t>(i)].fingerId = i;
    engine::Input::SetTouches(touches);
    driver.Step();
    EXPECT_TRUE(gm->codeFieldShown());
    EXPECT_EQ(Gui::Paint().OfKind(GuiItemKind::TextField).size(), 1u);
}

TEST_F(GmTest, ProductionShowsNothingWhateverIsTyped) {
    // The environment changes after Gm::Init has run, so this also shows that the check is not
    // settled once at start-up.
    client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(60);
    std::vector<engine::Touch> touches(5);
    engine::Input::SetTouches(touches);
    driver.Step();
    EXPECT_TRUE(TypeCode(kCode).empty());
    EXPECT_FALSE(gm->codeFieldShown());
    EXPECT_FALSE(gm->uploadRowShown());
    Unlock();
    EXPECT_TRUE(TypeCode(kCode).empty());
    EXPECT_FALSE(gm->uploadRowShown());
    EXPECT_FALSE(gm->gmButtonShown());
}

TEST_F(GmTest, WithoutAConfiguredCodeNothingOpens) {
    engine::Settings::SetValue(Gm::kAccessCodeSetting, "");
    Unlock();
    Gui::Paint();
    TypeCode("");
    EXPECT_TRUE(gm->codeFieldShown());
    EXPECT_FALSE(gm->uploadRowShown());
}

TEST_F(GmTest, ScriptsWithAControlPanelGetItAndTheGmButton) {
    auto& lua = client::LuaManager::GetInstance();
    lua.state().DoString(
        "GmControlPanel = { Show = function() gmShown = (gmShown or 0) + 1 end }\n"
        "GmPanel = { Show = function() gmPanel = true end }");
    Unlock();
    TypeCode(kCode);
    EXPECT_TRUE(gm->gmButtonShown());
    EXPECT_FALSE(gm->uploadRowShown());
    EXPECT_EQ(lua.state().DoString("return gmShown").at(0).AsInt(), 1);

    // As with typed text, the press takes effect in the paint that draws the button, so gmPanel is
    // only set after Paint.
    Gui::PressButton(Gm::kGmButton);
    const auto& f = Gui::Paint();
    const auto* button = f.Find(GuiItemKind::Button, Gm::kGmButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 100);
    EXPECT_EQ(button->height, 40);
    EXPECT_TRUE(lua.state().DoString("return gmPanel").at(0).AsBool());
}
