// The wrap grid: slot arithmetic on both orientations, fewer entries than
// slots, jumps over a long list and their limits, shrinking at the tail, the
// finished callback, and the script side filling items and taking a click.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/ScriptCaseFixture.h"
#include "ui/lists/UIWrapGrid.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

// A vertical view 300 × 200 over a grid of 3 columns and 2 rows of 100-unit
// items ("0".."5").
struct WrapFixture {
    explicit WrapFixture(int entries,
                         engine::UIScrollView::Movement movement = engine::UIScrollView::Movement::Vertical) {
        SceneObject* list = SceneObject::Create("List");
        list->AddComponent<engine::UIPanel>();
        scroll = list->AddComponent<engine::UIScrollView>();
        scroll->movement = movement;
        // The view runs from y 50 to -150, exactly the two rows at 0 and -100.
        scroll->panel()->baseClipRegion = engine::Vector4(0, -50, 300, 200);
        SceneObject* gridObj = SceneObject::Create("Grid", list);
        for (int i = 0; i < 6; ++i) {
            SceneObject* item = SceneObject::Create(std::to_string(i), gridObj);
            item->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
            // The items start in a single column, in name order. The grid puts them into its own
            // columns when it first runs in a frame, so tests step once before they read
            // positions.
            item->transform().SetLocalPosition(Vector3(0, -100.0f * i, 0));
        }
        grid = gridObj->AddComponent<UIWrapGrid>();
        grid->colCount = 3;
        grid->rowCount = 2;
        // The highest index is inclusive: 50 entries end at 49.
        grid->maxIndex = entries - 1;
        // The second argument is the item's slot among the six and the third is the entry it now
        // shows. The map keeps the latest entry of each item, the vector keeps every call in
        // order.
        grid->onInitializeItem = [this](SceneObject* item, std::int32_t wrap, std::int32_t real) {
            shown[item->name()] = real;
            calls.push_back({wrap, real});
        };
        grid->onInitializeItemFinished = [this] { ++finished; };
    }
    // Works the entries out from where the items stand, not from what the callback was told, so
    // layout and reports are checked apart.
    std::vector<int> Reals() const {
        std::vector<int> out;
        for (const auto& ref : grid->activeItems())
            out.push_back(grid->IndexOfPosition(ref->transform().localPosition()));
        return out;
    }
    engine::UIScrollView* scroll = nullptr;
    UIWrapGrid* grid = nullptr;
    std::map<std::string, int> shown;
    std::vector<std::pair<int, int>> calls;
    int finished = 0;
};

class UIWrapGridTest : public ::testing::Test {
protected:
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
};

TEST_F(UIWrapGridTest, SlotsOfIndicesAndIndicesOfPositionsOnBothOrientations) {
    struct Case {
        engine::UIScrollView::Movement movement;
        Vector3 position;
        int index;
    };
    using M = engine::UIScrollView::Movement;
    // These positions lie halfway between two slots and show that halves round to the even one:
    // 250 / 100 = 2.5 gives 2, while 350 / 100 = 3.5 gives 4. Rounding halves away from zero would
    // give 3 for the first.
    for (const Case& k : {Case{M::Vertical, {0, -250, 0}, 2}, Case{M::Vertical, {0, -350, 0}, 4},
                          Case{M::Horizontal, {250, 0, 0}, 2}, Case{M::Horizontal, {350, 0, 0}, 4}}) {
        WrapFixture f(50, k.movement);
        // Set before the first frame, so the grid starts with one item a line and the index
        // depends on the scroll axis alone.
        f.grid->colCount = 1;
        f.grid->rowCount = 1;
        frames.Step();
        EXPECT_EQ(f.grid->IndexOfPosition(k.position), k.index) << k.position.x << "," << k.position.y;
        const Vector3 back = f.grid->PositionOfIndex(k.index);
        EXPECT_FLOAT_EQ(k.movement == M::Vertical ? back.y : back.x,
                        k.movement == M::Vertical ? -100.0f * k.index : 100.0f * k.index);
    }
    WrapFixture v(50);
    frames.Step();
    // Index 4 is row 4 / 3 = 1 and column 4 % 3 = 1. Three centred columns stand at x -100, 0 and
    // 100.
    EXPECT_EQ(v.grid->PositionOfIndex(4), Vector3(0, -100, 0));  // column 1 of row 1, columns centred
    EXPECT_EQ(v.grid->PositionOfIndex(0), Vector3(-100, 0, 0));
}

TEST_F(UIWrapGridTest, FewerEntriesThanSlotsWaitInTheHolder) {
    WrapFixture f(4);
    frames.Step();
    EXPECT_EQ(f.grid->activeItems().size(), 4u);
    // Six items for four entries leave two over; they are moved under the holder, which sits
    // beside the grid in the scroll view's object.
    EXPECT_EQ(f.grid->pooledCount(), 2u);
    ASSERT_NE(f.grid->holder(), nullptr);
    EXPECT_EQ(f.grid->holder()->name(), "inactive");
    EXPECT_EQ(f.grid->holder()->childCount(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.shown[std::to_string(i)], i);
    EXPECT_TRUE(f.scroll->restrictWithinPanel);
    EXPECT_EQ(f.finished, 1);
    // Growing within the slots takes items back from the holder; one holder for good.
    f.grid->maxIndex = 5;
    f.grid->UpdateContent(false);
    f.grid->SortAlphabetically();
    EXPECT_EQ(f.grid->activeItems().size(), 6u);
    int holders = 0;
    for (SceneObject* c : f.scroll->sceneObject()->children()) holders += c->name() == "inactive";
    EXPECT_EQ(holders, 1);
    // The finished callback belongs to the first fill; a later update does not call it again.
    EXPECT_EQ(f.finished, 1);
}

TEST_F(UIWrapGridTest, JumpsChangeTheRealIndexBySixAndStayInsideTheRange) {
    WrapFixture f(50);
    frames.Step();
    EXPECT_EQ(f.Reals(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    f.calls.clear();
    // The wrap pass runs inside the move, without a frame. The view's centre goes from -50 to
    // -200: row 0 is then 200 away and goes two rows down, so 0 becomes 6, while row 1 is 100 away
    // and stays.
    f.scroll->MoveRelative(Vector3(0, 150, 0));
    EXPECT_EQ(f.Reals(), (std::vector<int>{6, 7, 8, 3, 4, 5}));
    EXPECT_EQ(f.calls, (std::vector<std::pair<int, int>>{{0, 6}, {1, 7}, {2, 8}}));
    // Back past the start: the first row would leave the range and stays.
    f.scroll->MoveRelative(Vector3(0, -150, 0));
    EXPECT_EQ(f.Reals(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Row 1 is now far below the view, but two rows up would turn 3 into -3, under the lowest
    // index, so it keeps its place and its entry.
    f.scroll->MoveRelative(Vector3(0, -300, 0));
    EXPECT_EQ(f.Reals(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(f.scroll->restrictWithinPanel);  // the first entry is in view: springs back

    // min = max: no limit.
    WrapFixture open(50);
    open.grid->minIndex = 49;  // = maxIndex: wrapping with no limits
    frames.Step();
    open.scroll->MoveRelative(Vector3(0, -150, 0));
    // The same kind of move is taken here: row 1 goes up two rows and its indices become negative.
    // A callback used without limits has to accept such values.
    EXPECT_EQ(open.Reals(), (std::vector<int>{0, 1, 2, -3, -2, -1}));
}

TEST_F(UIWrapGridTest, ShrinkingAtTheTailShowsTheNewLastEntries) {
    WrapFixture f(12);
    frames.Step();
    f.grid->ScrollToTail();
    // Twelve entries make four rows, and the two rows of items end on the last two, 6 to 11.
    EXPECT_EQ(f.Reals(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_FLOAT_EQ(f.scroll->transform().localPosition().y, 250);  // (4 rows - 2 + 0.5) × 100
    f.grid->ScrollToTail();                                         // from where it stands: stays
    EXPECT_FLOAT_EQ(f.scroll->transform().localPosition().y, 250);
    f.calls.clear();
    // Nine entries leave three rows, but the items still stand at 6 to 11. The update finds them
    // past the new end and scrolls back to (3 - 2 + 0.5) × 100 = 150, where they show 3 to 8.
    f.grid->maxIndex = 8;
    f.grid->UpdateContent(false);
    EXPECT_TRUE(log.Contains("UIWrapGrid: Scroll to tail"));
    EXPECT_EQ(f.Reals(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(f.scroll->transform().localPosition().y, 150);
    EXPECT_EQ(f.finished, 1);
}

TEST_F(UIWrapGridTest, BadSizesAreLoggedAndChangeNothing) {
    WrapFixture f(50);
    // Must come before the first frame, when the grid checks its sizes. Items are moved by whole
    // spans of rows, and a span of zero would never bring one nearer to the view.
    f.grid->itemHeight = 0;
    frames.Step();
    EXPECT_EQ(log.Count("UIWrapGrid.SortBasedOnScrollMovement: itemHeight 0 must be positive on Grid"), 1u);
    EXPECT_TRUE(f.grid->activeItems().empty());
    f.scroll->MoveRelative(Vector3(0, 150, 0));  // no wrap pass, no spin
    EXPECT_TRUE(f.calls.empty());
}

class UIWrapGridScriptTest : public luatest::ScriptCaseTest {};

TEST_F(UIWrapGridScriptTest, ScriptsFillTheItemsAndTakeAClick) {
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    SceneObject* root = SceneObject::Create("UI Root");
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    WrapFixture f(50);
    SceneObject* list = f.scroll->sceneObject();
    // The fixture builds its list without a parent. It has to hang under the UI root before the
    // click, as the camera and the screen conversion work on that tree.
    list->SetParent(root, false);
    // The first fill happens in the first frame, so the C++ callbacks are taken off and the script
    // is set up before it.
    f.grid->onInitializeItem = nullptr;
    f.grid->onInitializeItemFinished = nullptr;
    Load("uiwrapgrid.lua");
    Run("init", {engine::Value(f.grid)});
    frames.Step();
    Run("filled", {engine::Value("0,1,2,3,4,5"), engine::Value(1)});
    f.scroll->MoveRelative(Vector3(0, 150, 0));
    // The move brings in 6, 7 and 8 only; the finished count stays at 1.
    Run("filled", {engine::Value("0,1,2,3,4,5,6,7,8"), engine::Value(1)});
    // A press and release on item "4" (real index 4) through the UI camera.
    SceneObject* item = f.grid->activeItems()[4].Get();
    const engine::Vector2 at = uiRoot->WorldToScreenPoint(item->transform().position());
    engine::Input::SetMousePosition(Vector3(at.x, at.y, 0));
    engine::Input::PressMouseButton(0);
    // Press and release each get their own frame, so the camera sees both states.
    frames.Step();
    engine::Input::ReleaseMouseButton(0);
    frames.Step();
    Run("clicked", {engine::Value("4")});
    // Input and screen are global, so they are put back for the tests that follow.
    engine::Input::Reset();
    engine::Screen::Reset();
}

}  // namespace
}  // namespace client
