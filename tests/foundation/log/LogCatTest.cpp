/*
 * Tests the in-game log console: LogCat gathers console messages into one text for everything and
 * one for errors, and draws them with buttons once its show event arrives. Showing it also puts a
 * blocking panel under the game panel, which closing removes again. The Gui is driven without a
 * screen: a press is stored, the next Paint acts on it, and the painted items are then searched by
 * their text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/LogCat.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::LogCat;
using engine::Console;
using engine::Gui;
using engine::GuiItemKind;

namespace {

class LogCatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gui::Reset();
        gamePanel = engine::SceneObject::Create("GamePanel");
        // The game panel is registered before the tests show the console, because the blocking
        // panel becomes its child.
        client::GlobalObjs::s_gamePanel = gamePanel;
        LogCat::Init();
        cat = LogCat::instance();
        ASSERT_NE(cat, nullptr);
        frames.Step();
    }
    void TearDown() override {
        // This handle is static and would otherwise carry the test's panel into the next one.
        client::GlobalObjs::s_gamePanel.Reset();
        Gui::Reset();
    }

    testsupport::FrameDriver frames;
    engine::SceneObject* gamePanel = nullptr;
    LogCat* cat = nullptr;
};

}  // namespace

TEST_F(LogCatTest, KeepsTheLastCharactersOfEveryMessageAndOfTheErrors) {
    EXPECT_EQ(engine::Scene::Find("LogCat"), cat->sceneObject());
    Console::LogWarning("a warning");
    Console::LogException("an exception");
    Console::Log("plain");
    EXPECT_EQ(cat->allText(), "a warning\nan exception\nplain\n");
    // A warning goes into the full text only, while an exception goes into both.
    EXPECT_EQ(cat->errorText(), "an exception\n");

    // 17,000 characters (of two bytes each) leave exactly the last 15,000.
    std::string chunk;
    for (int i = 0; i < 999; ++i) chunk += "鱼";  // 999 characters and the line end make 1000
    // Errors fill both texts alike, so the 2,000 characters cut from the front take the three
    // earlier messages with them and both texts end up equal.
    for (int i = 0; i < 17; ++i) Console::LogError(chunk);
    std::string all = cat->allText();
    size_t chars = 0;
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped, so each 鱼 counts once.
    // The limit is thus checked in characters, not bytes.
    for (unsigned char c : all)
        if ((c & 0xC0) != 0x80) ++chars;
    EXPECT_EQ(chars, LogCat::kTextLimit);
    // Four bytes are the three of 鱼 and the line end, so the newest text is intact.
    EXPECT_EQ(all.substr(all.size() - 4), "鱼\n");
    EXPECT_EQ(cat->errorText(), all);
}

TEST_F(LogCatTest, ShowDrawsTheConsoleOverABlockingPanelAndItsButtonsAct) {
    testsupport::LogCapture log;
    EXPECT_TRUE(Gui::Paint().empty()) << "nothing is drawn until it is shown";

    client::EventDispatcher::instance().DispatchEvent(LogCat::kShowEvent);
    ASSERT_TRUE(cat->visible());
    engine::SceneObject* panel = cat->colliderPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), LogCat::kColliderPanelName);
    EXPECT_EQ(panel->parent(), gamePanel);
    ASSERT_NE(panel->GetComponent<engine::UIPanel>(), nullptr);
    auto* blocker = panel->Find("widg")->GetComponent<engine::UIWidget>();
    ASSERT_NE(blocker, nullptr);
    // The widget is far wider than a screen and takes raycasts, which keeps touches from reaching
    // the interface below it.
    EXPECT_EQ(blocker->width, 10000);
    EXPECT_TRUE(blocker->raycastTarget);

    Console::LogWarning("seen by all");
    Console::LogError("an error");
    const auto& frame = Gui::Paint();
    ASSERT_NE(frame.Find(GuiItemKind::Label, "seen by all\nan error\n"), nullptr);
    for (const char* b : {"Only error log:False", "Clear log", "Upload log", "Close"})
        EXPECT_NE(frame.Find(GuiItemKind::Button, b), nullptr) << b;

    Gui::PressButton("Only error log:False");
    // This Paint handles the press; the one after it shows the result, with only the error text
    // and the button's new caption.
    Gui::Paint();
    EXPECT_NE(Gui::Paint().Find(GuiItemKind::Label, "an error\n"), nullptr);
    EXPECT_NE(Gui::lastFrame().Find(GuiItemKind::Button, "Only error log:True"), nullptr);

    Gui::PressButton("Upload log");
    Gui::Paint();
    EXPECT_TRUE(log.Contains("try upload log"));

    Gui::PressButton("Clear log");
    Gui::Paint();
    EXPECT_EQ(cat->allText(), "");
    EXPECT_EQ(cat->errorText(), "");

    Gui::PressButton("Close");
    Gui::Paint();
    EXPECT_FALSE(cat->visible());
    // The console is hidden at once, but its panel is gone only after a frame has run, so the step
    // must come before the next two checks.
    frames.Step();
    EXPECT_EQ(cat->colliderPanel(), nullptr);
    EXPECT_EQ(gamePanel->Find(LogCat::kColliderPanelName), nullptr);
    EXPECT_TRUE(Gui::Paint().empty());
}
