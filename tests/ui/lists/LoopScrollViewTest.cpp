// The loop list: the plain mode's one move a frame and its stops at both
// ends, vertical and horizontal; the window mode at the start, the middle
// and the end; hiding everything; scrolling an entry to the top or left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/lists/LoopScrollView.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::Vector4;

// Eight 100-unit items in a grid under a view 500 long along its axis that
// starts at the first item's edge.
struct LoopFixture {
    explicit LoopFixture(bool horizontal, float length = 500) {
        SceneObject* list = SceneObject::Create("List");
        panel = list->AddComponent<engine::UIPanel>();
        panel->clipping = engine::UIPanel::Clipping::SoftClip;
        // The region is a centre and a size. Vertical with a length of 500, the centre is at 50 -
        // 250 = -200, so the view runs from 50, the top edge of item 0, down to -450, the bottom
        // edge of item 4. Items 5 to 7 start outside it.
        panel->baseClipRegion =
            horizontal ? Vector4(length / 2 - 50, 0, length, 100) : Vector4(0, 50 - length / 2, 100, length);
        scroll = list->AddComponent<engine::UIScrollView>();
        scroll->movement = horizontal ? engine::UIScrollView::Movement::Horizontal
                                      : engine::UIScrollView::Movement::Vertical;
        SceneObject* gridObj = SceneObject::Create("Grid", list);
        for (int i = 0; i < 8; ++i)
            SceneObject::Create("item" + std::to_string(i), gridObj)->AddComponent<engine::UIWidget>();
        auto* grid = gridObj->AddComponent<engine::UIGrid>();
        grid->arrangement =
            horizontal ? engine::UIGrid::Arrangement::Horizontal : engine::UIGrid::Arrangement::Vertical;
        grid->cellWidth = grid->cellHeight = 100;
        // Places the items at once, each one cell after the last, so the list view is added and
        // initialised over items that already stand in order.
        grid->Reposition();
        view = gridObj->AddComponent<LoopScrollView>();
        // The list must rename an item to its index before it reports it. Names and Shown read the
        // indices back from those names, so they depend on this.
        view->onItemChangeCb = [this](SceneObject* item, std::int32_t index) {
            reports.push_back(index);
            EXPECT_EQ(item->name(), std::to_string(index));
        };
        view->Init(false);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (engine::UIWidget* w : view->GetItemList()) out.push_back(w->sceneObject()->name());
        return out;
    }
    // Hidden items stay in GetItemList, so they are filtered out here. An active item must already
    // have been given its number: std::stoi throws on the "item0" style of name the fixture
    // creates.
    std::set<int> Shown() const {
        std::set<int> out;
        for (engine::UIWidget* w : view->GetItemList())
            if (w->sceneObject()->activeSelf()) out.insert(std::stoi(w->sceneObject()->name()));
        return out;
    }
    // Scrolls by `delta` a frame until the condition holds; fails when a
    // frame moved more than one item.
    bool ScrollUntil(testsupport::FrameDriver& frames, const Vector3& delta,
                     const std::function<bool()>& done) {
        // The condition is asked before each move, so one that already holds scrolls nothing. The
        // bound ends a wait that would never succeed; at 10 units a frame it covers 100 cells,
        // well past the 20 entries used.
        for (int i = 0; i < 1000 && !done(); ++i) {
            const size_t before = reports.size();
            scroll->MoveRelative(delta);
            frames.Step();
            if (reports.size() - before > 1) return false;
        }
        return done();
    }
    engine::UIPanel* panel;
    engine::UIScrollView* scroll;
    LoopScrollView* view;
    std::vector<int> reports;
};

class LoopScrollViewTest : public ::testing::Test {
protected:
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
};

TEST_F(LoopScrollViewTest, PlainModeMovesOneItemAFrameAndStopsAtBothEnds) {
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        LoopFixture f(horizontal);
        f.view->UpdateListItem(20);
        // The call itself fills all eight items, before a frame has run.
        EXPECT_EQ(f.reports, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        frames.Step();
        EXPECT_TRUE(f.scroll->restrictWithinPanel) << "at the first entry";
        EXPECT_EQ(f.Names().front(), "0");

        // Later entries down (or right): scroll the content up (or left).
        const Vector3 forward = horizontal ? Vector3(-10, 0, 0) : Vector3(0, 10, 0);
        // Item 7 is the last at first, so reaching 19 takes twelve moves, which leaves 12 at the
        // front. The list is not yet at its stop in this frame, hence no restriction below.
        ASSERT_TRUE(f.ScrollUntil(frames, forward, [&] { return f.Names().back() == "19"; }));
        EXPECT_FALSE(f.scroll->restrictWithinPanel);
        // Each moved item went one cell past the other end.
        EXPECT_EQ(f.Names().front(), "12");
        // Neighbours are compared in list order, so this also checks that a moved item changes its
        // place in GetItemList and not just its position.
        for (size_t i = 1; i < 8; ++i) {
            const Vector3 gap = f.view->GetItemList()[i]->transform().localPosition() -
                                f.view->GetItemList()[i - 1]->transform().localPosition();
            EXPECT_EQ(gap, horizontal ? Vector3(100, 0, 0) : Vector3(0, -100, 0)) << i;
        }
        const size_t atEnd = f.reports.size();
        // Another 300 units, three cells' worth, must bring no further report, because entry 19 is
        // already held.
        for (int i = 0; i < 30; ++i) {
            f.scroll->MoveRelative(forward);
            frames.Step();
        }
        EXPECT_EQ(f.reports.size(), atEnd);
        EXPECT_TRUE(f.scroll->restrictWithinPanel) << "at the last entry";
        ASSERT_TRUE(f.ScrollUntil(frames, forward * -1.0f, [&] { return f.Names().front() == "0"; }));
        for (int i = 0; i < 30; ++i) {
            f.scroll->MoveRelative(forward * -1.0f);
            frames.Step();
        }
        EXPECT_EQ(f.Names().front(), "0");
        EXPECT_TRUE(f.scroll->restrictWithinPanel);
    }
}

TEST_F(LoopScrollViewTest, PlainModeWithEveryItemInViewMovesNothing) {
    // The view runs from 50 to -950 and the eight items end at -750. After a scroll of 30 the
    // first item is still partly in view, so none is free to move although twelve entries have no
    // item.
    LoopFixture f(false, 1000);
    f.view->UpdateListItem(20);
    f.reports.clear();
    f.scroll->MoveRelative(Vector3(0, 30, 0));
    frames.Step(3);
    EXPECT_TRUE(f.reports.empty());
}

TEST_F(LoopScrollViewTest, WindowModeShowsTheIndicesTheViewCovers) {
    LoopFixture f(false);
    f.view->UpdateListItemAppend(50);
    frames.Step();
    // The view covers entries 0 to 4; two more are shown after them, and there is none to show
    // before.
    EXPECT_EQ(f.Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(f.scroll->restrictWithinPanel);

    // The view now runs from -1950 to -2450, which is entries 20 to 24. One extra before and two
    // after give 19 to 26, using all eight items. A single frame handles the whole jump, unlike
    // the plain mode.
    f.scroll->MoveRelative(Vector3(0, 2000, 0));
    frames.Step();
    EXPECT_EQ(f.Shown(), (std::set<int>{19, 20, 21, 22, 23, 24, 25, 26}));
    EXPECT_FALSE(f.scroll->restrictWithinPanel);
    // Each item stands at its index's place in the list.
    for (engine::UIWidget* w : f.view->GetItemList())
        EXPECT_EQ(w->transform().localPosition().y, -100.0f * std::stoi(w->sceneObject()->name()));

    // At 4500 in all the view covers 45 to 49. The extra one before is 44, and the two after would
    // pass the last entry, so two items stay hidden.
    f.scroll->MoveRelative(Vector3(0, 2500, 0));
    frames.Step();
    EXPECT_EQ(f.Shown(), (std::set<int>{44, 45, 46, 47, 48, 49}));
    EXPECT_TRUE(f.scroll->restrictWithinPanel);

    f.view->UpdateListItemAppend(0);
    EXPECT_TRUE(f.Shown().empty());
    frames.Step();
    EXPECT_TRUE(f.Shown().empty());
    // Hidden items are handed the entries of the window as they show.
    f.reports.clear();
    // The scroll position has not changed while the list was empty, so the window opens at 44
    // again and not at 0.
    f.view->UpdateListItemAppend(50);
    frames.Step();
    EXPECT_EQ(f.reports, (std::vector<int>{44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(log.Count("Error"), 0u);
}

TEST_F(LoopScrollViewTest, AnEntryScrollsToTheTopOrTheLeft) {
    LoopFixture v(false);
    v.view->SetItem2Top(3);
    EXPECT_EQ(v.scroll->transform().localPosition(), Vector3(0, 300, 0));
    // The clip centre moves against the content, from -200 to -500, so the view stays put on
    // screen. Its top edge is then -500 + 250 = -250, which is the top edge of item 3 at y -300.
    EXPECT_EQ(v.panel->baseClipRegion, Vector4(0, -500, 100, 500));
    LoopFixture h(true);
    h.view->SetItem2Left(2);
    EXPECT_EQ(h.scroll->transform().localPosition(), Vector3(-200, 0, 0));
    // Across, the signs turn round: the content goes left by 200 and the clip centre goes from 200
    // to 400.
    EXPECT_EQ(h.panel->baseClipRegion, Vector4(400, 0, 500, 100));
}

}  // namespace
}  // namespace client
