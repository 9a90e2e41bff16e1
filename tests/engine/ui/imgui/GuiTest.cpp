/*
 * Drives the immediate-mode Gui without a screen: painters are registered under an owner pointer,
 * a paint runs them, and the recorded items of that frame are read back. Presses and typed text
 * are queued beforehand and used up by the next paint. All of this state is static, so the fixture
 * resets it on both sides of a test; otherwise painters holding references to a finished test's
 * locals would stay registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/imgui/Gui.h"
#include "support/LogCapture.h"

using engine::Gui;
using engine::GuiItemKind;

namespace {

struct GuiTest : ::testing::Test {
    void SetUp() override { Gui::Reset(); }
    void TearDown() override { Gui::Reset(); }
};

}  // namespace

TEST_F(GuiTest, RecordsWhatEachPainterDrawsInOrder) {
    int a = 0, b = 0;
    Gui::AddPainter(&a, [] {
        Gui::BeginArea(engine::Rect(0, 0, 100, 50));
        Gui::Box(engine::Rect(0, 0, 100, 50));
        Gui::BeginHorizontal();
        Gui::Label("first", engine::MakeOverlayLabelStyle());
        Gui::EndHorizontal();
        Gui::EndArea();
    });
    Gui::AddPainter(&b, [] { Gui::Space(30); });
    const auto& f = Gui::Paint();
    // Six items come from the first painter, its closing calls included, and the seventh is the
    // second painter's Space.
    ASSERT_EQ(f.items().size(), 7u);
    EXPECT_EQ(f.items()[0].kind, GuiItemKind::BeginArea);
    EXPECT_EQ(f.items()[0].rect.width, 100);
    const auto* label = f.Find(GuiItemKind::Label, "first");
    ASSERT_NE(label, nullptr);
    // Two groups are open around the label, the area and the horizontal row, hence depth 2.
    EXPECT_EQ(label->depth, 2);
    EXPECT_TRUE(label->styled);
    EXPECT_EQ(label->style.fontSize, 25);
    EXPECT_TRUE(label->style.bold);
    ASSERT_TRUE(label->style.background.has_value());
    EXPECT_FLOAT_EQ(label->style.background->a, 0.4f);
    EXPECT_EQ(f.items()[6].kind, GuiItemKind::Space);
    EXPECT_EQ(f.items()[6].space, 30);
    // Depth 0 shows that the first painter's groups were closed before the second one drew.
    EXPECT_EQ(f.items()[6].depth, 0);

    // Removed painters draw nothing more; drawing outside a paint records nothing.
    Gui::RemovePainter(&a);
    Gui::Label("outside");
    EXPECT_EQ(Gui::Paint().items().size(), 1u);
}

TEST_F(GuiTest, ButtonPressAndTypingReachOnlyTheNextPaint) {
    int clicks = 0;
    std::string typed = "old";
    std::string other = "x";
    Gui::AddPainter(&clicks, [&] {
        if (Gui::Button("go", 100, 40)) ++clicks;
        Gui::Button("other");
        typed = Gui::TextField(typed, 120, 40);
        other = Gui::TextField(other);
    });
    Gui::PressButton("go");
    Gui::PressButton("missing");
    // Text fields are counted from 0 in drawing order, so index 1 is the field bound to other, and
    // typed keeps its text.
    Gui::TypeInto(1, "second");
    Gui::Paint();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(typed, "old");
    EXPECT_EQ(other, "second");
    EXPECT_NE(Gui::lastFrame().Find(GuiItemKind::TextField, "second"), nullptr);
    const auto* button = Gui::lastFrame().Find(GuiItemKind::Button, "go");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 100);
    // A press of a button nobody drew is not kept for later paints.
    Gui::Paint();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, AThrowingPainterIsLoggedAndTheOthersStillDraw) {
    testsupport::LogCapture logs;
    int a = 0, b = 0;
    Gui::AddPainter(&a, [] { throw std::runtime_error("paint failed"); });
    Gui::AddPainter(&b, [] { Gui::Label("still here"); });
    const auto& f = Gui::Paint();
    EXPECT_NE(f.Find(GuiItemKind::Label, "still here"), nullptr);
    EXPECT_TRUE(logs.Contains("paint failed"));
    // The painting flag must drop even when a painter throws, or later calls would still count as
    // inside a paint.
    EXPECT_FALSE(Gui::painting());
}
