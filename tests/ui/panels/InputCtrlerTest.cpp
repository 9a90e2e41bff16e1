/*
 * Checks the controller from two sides: console commands that reach it as GM_CMD_SEND events, and
 * the back key that it polls in Update. The command tests need nothing but the dispatcher and a
 * log capture, and they call RegistEvent first because the controller hears no events before that.
 * The back key tests run on the panel fixture, where a Lua stub records each quit request. There
 * the controller's Update must come before the frame step.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/Input.h"
#include "foundation/events/EventDispatcher.h"
#include "support/LogCapture.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/InputCtrler.h"

using client::EventDispatcher;
using client::InputCtrler;

TEST(InputCtrler, KeepsAndLogsTheLastTwoConsoleCommands) {
    testsupport::LogCapture logs;
    InputCtrler ctrl;
    ctrl.RegistEvent();
    // An event without arguments carries no command, so nothing is logged or stored.
    EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {});
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 0u);
    // Three commands go through a memory of two: "add_gold 100" is pushed out, "kill_all" becomes
    // the previous one and "god" the last.
    for (const char* cmd : {"add_gold 100", "kill_all", "god"})
        EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {cmd});
    EXPECT_EQ(ctrl.lastCommand(), "god");
    EXPECT_EQ(ctrl.previousCommand(), "kill_all");
    EXPECT_TRUE(logs.Contains("InputCtrler.OnGmCmdSend:add_gold 100"));
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 3u);
}

TEST(InputCtrler, StopsListeningWhenGone) {
    testsupport::LogCapture logs;
    {
        InputCtrler ctrl;
        ctrl.RegistEvent();
        // Registering twice must not subscribe twice, or "once" would be logged two times.
        ctrl.RegistEvent();
        EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {"once"});
    }
    // The controller has left its scope, so its destructor must have unsubscribed it; otherwise
    // the dispatcher would call into a dead object.
    EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {"after"});
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 1u);
}

namespace client::paneltest {
namespace {

// The sample's wait-loading overlay and a quit confirmation that records itself.
class BackKeyTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        PackWaitLoadingOverlay(content);
        CommonUi::DestroyWaitLoadingPanel();
        engine::Input::Reset();
        // The stub records how many arguments it received, so "quit:0" means that Show was called
        // without any.
        lua().DoString(R"lua(
            ApplicationQuitConfirm = {}
            function ApplicationQuitConfirm.Show(...) record("quit:" .. select("#", ...)) end
        )lua");
    }
    void TearDown() override {
        CommonUi::DestroyWaitLoadingPanel();
        engine::Input::Reset();
        PanelTest::TearDown();
    }
    // One frame of the carrier's loop: the controller first, then the frame.
    void Frame() {
        ctrl.Update();
        frames.Step();
    }
    InputCtrler ctrl;
    testsupport::PackedContent content;
};

TEST_F(BackKeyTest, BackRemovesTheOverlayAndAsksToQuitInTheSameFrame) {
    engine::Ref<engine::SceneObject> overlay(CommonUi::CreateWaitLoadingPanel("Loading"));
    ASSERT_TRUE(overlay);
    Frame();
    EXPECT_TRUE(Take().empty());
    engine::Input::PressKey(engine::KeyCode::Escape);
    // Update runs alone here to show that the quit request comes from it directly, while the
    // overlay lives on until the step.
    ctrl.Update();
    EXPECT_EQ(Take(), std::vector<std::string>{"quit:0"});
    frames.Step();
    EXPECT_FALSE(overlay) << "gone at the end of that frame";
}

TEST_F(BackKeyTest, EveryPressAsksAgainAndAHeldKeyOnce) {
    engine::Input::PressKey(engine::KeyCode::Escape);
    // Five frames with the key down must give a single request; only the release and the new press
    // give the second.
    for (int i = 0; i < 5; ++i) Frame();  // held
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    Frame();
    engine::Input::PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"quit:0", "quit:0"}));
}

}  // namespace
}  // namespace client::paneltest
