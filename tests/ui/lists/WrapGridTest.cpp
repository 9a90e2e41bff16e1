/*
 * Tests a grid that shows ten rows with four items by moving items from one end to the other.
 * SetUp builds the UI tree, lets one frame start it, then gives the grid and its items to a Lua
 * script. The tests scroll by MoveRelative or by a mouse drag and read each item's row through
 * RowOf, while the script's cases check the fills. Screen and Input are global, so both are reset
 * after each test.
 */
#include <algorithm>
#include <set>

#include "support/ScriptCaseFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/lists/WrapGrid.h"

using namespace client;
using client::luatest::ScriptCaseTest;
using engine::SceneObject;
using engine::Value;

namespace {

// A vertical scroll view showing 200 x 200 units, a grid of four 100-unit
// items for ten rows; items are created out of name order.
class WrapGridTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        auto* root = SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
        auto* list = SceneObject::Create("List", root);
        list->AddComponent<engine::UIPanel>();
        scroll = list->AddComponent<engine::UIScrollView>();
        scroll->movement = engine::UIScrollView::Movement::Vertical;
        scroll->panel()->baseClipRegion = engine::Vector4(0, 0, 200, 200);
        auto* gridObj = SceneObject::Create("Grid", list);
        grid = gridObj->AddComponent<WrapGrid>();
        grid->itemSize = 100;
        for (const char* name : {"Item2", "Item0", "Item3", "Item1"}) {
            auto* item = SceneObject::Create(name, gridObj);
            item->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
            // Stored by the digit in the name, so items[i] should hold row i at the start whatever
            // the creation order.
            items[name[4] - '0'] = item;
        }
        frames.Step();
        Load("wrapgrid.lua");
        engine::ScriptValue itemList = lua().NewTable();
        // Lua tables count from 1, so item 0 goes under key 1.
        for (int i = 0; i < 4; ++i) itemList.Set(i + 1, Value(items[i]));
        Run("init", {Value(grid), itemList.ToValue()});
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
        ScriptCaseTest::TearDown();
    }

    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (auto* item : items) rows.push_back(grid->RowOf(item));
        return rows;
    }

    engine::UIScrollView* scroll = nullptr;
    WrapGrid* grid = nullptr;
    SceneObject* items[4] = {};
};

TEST_F(WrapGridTest, ItemsMoveToTheOtherEndAsTheClippingMoves) {
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(items[3]->transform().localPosition().y, -300);

    scroll->MoveRelative(engine::Vector3(0, 150, 0));  // not yet past half the span
    Run("filled", {Value("0,1,2,3")});
    // Four items span 400 units. At 250 the top item is more than half of that from the view's
    // centre and moves 400 down, from row 0 to row 4; item 1 is only 150 away.
    scroll->MoveRelative(engine::Vector3(0, 100, 0));
    EXPECT_EQ(Rows(), (std::vector<int>{4, 1, 2, 3}));
    Run("filled", {Value("0,1,2,3,4")});

    // A long jump: several items move at once, never past the last row.
    scroll->MoveRelative(engine::Vector3(0, 2000, 0));
    auto rows = Rows();
    std::set<int> distinct(rows.begin(), rows.end());
    EXPECT_EQ(distinct, (std::set<int>{6, 7, 8, 9}));

    scroll->MoveRelative(engine::Vector3(0, -2250, 0));
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WrapGridTest, ADragOnAnItemScrollsTheList) {
    engine::Vector2 at = items[1]->GetComponent<engine::UIWidget>()->screenRect().center();
    engine::Input::SetMousePosition({at.x, at.y, 0});
    engine::Input::PressMouseButton(0);
    frames.Step();
    for (int i = 1; i <= 6; ++i) {
        engine::Input::SetMousePosition({at.x, at.y + 50.0f * i, 0});
        frames.Step();
    }
    engine::Input::ReleaseMouseButton(0);
    frames.Step();
    // Only a lower bound is checked: past 200 units item 0 has to wrap.
    EXPECT_GT(scroll->transform().localPosition().y, 200);
    // The clipping moves against the content, which keeps the view in place on screen.
    EXPECT_FLOAT_EQ(scroll->panel()->clipOffset.y, -scroll->transform().localPosition().y);
    EXPECT_EQ(grid->RowOf(items[0]), 4);
}

}  // namespace
