// Panel clipping, the scroll view's glide and spring-back with their
// notifications, the grid's cells, and presses on box colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

// A vertical view with a 100-unit window centred on its origin over ten
// rows of 40 from y 30 down (content from 50 down to -350).
struct ListFixture {
    ListFixture() {
        list = SceneObject::Create("List");
        panel = list->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = Vector4(0, 0, 100, 100);
        view = list->AddComponent<UIScrollView>();
        for (int i = 0; i < 10; ++i) {
            SceneObject* row = SceneObject::Create("Row" + std::to_string(i), list);
            row->transform().SetLocalPosition(Vector3(0, 30.0f - 40.0f * i, 0));
            rows.push_back(row->AddComponent<UIWidget>());
            rows.back()->SetDimensions(100, 40);
        }
        auto& n = view->notifications;
        n.dragStarted = [this] { heard.push_back("started"); };
        n.dragging = [this] { heard.push_back("drag"); };
        n.momentumMove = [this] { heard.push_back("momentum"); };
        n.stoppedMoving = [this] { heard.push_back("stopped"); };
    }
    float y() const { return list->transform().localPosition().y; }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h == what;
        return n;
    }
    SceneObject* list;
    UIPanel* panel;
    UIScrollView* view;
    std::vector<UIWidget*> rows;
    std::vector<std::string> heard;
};

TEST(ScrollViewTest, ThePanelClipsAndTheViewMovesItsClipOffset) {
    testsupport::FrameDriver frames;
    ListFixture f;
    // Rows 0 (50..10) and 1 (10..-30) and 2 (-30..-70) overlap the window
    // (50..-50); row 3 (-70..-110) does not.
    EXPECT_TRUE(f.panel->IsVisible(f.rows[0]));
    EXPECT_TRUE(f.panel->IsVisible(f.rows[2]));
    EXPECT_FALSE(f.panel->IsVisible(f.rows[3]));
    int moves = 0;
    f.panel->SetClipMoveListener([&](UIPanel* p) {
        ++moves;
        EXPECT_EQ(p, f.panel);
    });
    f.view->MoveRelative(Vector3(30, 60, 0));  // x is off the axis
    EXPECT_EQ(f.list->transform().localPosition(), Vector3(0, 60, 0));
    EXPECT_EQ(f.panel->clipOffset, Vector2(0, -60));
    EXPECT_EQ(moves, 1);
    // Row 3 now lies at -10..-50 in the window's terms: inside.
    EXPECT_TRUE(f.panel->IsVisible(f.rows[3]));
    EXPECT_FALSE(f.panel->IsVisible(f.rows[0]));
    // Exactly beside the region is outside: row 4 spans -110..-150 (-50..-90 seen).
    EXPECT_FALSE(f.panel->IsVisible(f.rows[4]));
    const auto corners = f.panel->worldCorners();
    // The window stays put in the world while the content moves under it.
    EXPECT_EQ(corners[0], Vector3(-50, -50, 0));
    EXPECT_EQ(corners[2], Vector3(50, 50, 0));

    // The listener may replace itself; a copy of the panel hears nothing.
    int second = 0;
    f.panel->SetClipMoveListener([&](UIPanel* p) { p->SetClipMoveListener([&](UIPanel*) { ++second; }); });
    f.view->MoveRelative(Vector3(0, 1, 0));
    f.view->MoveRelative(Vector3(0, 1, 0));
    EXPECT_EQ(second, 1);
    SceneObject* copy = Instantiate(f.list);
    EXPECT_FALSE(copy->GetComponent<UIPanel>()->clipMoveListener());
    EXPECT_FALSE(copy->GetComponent<UIScrollView>()->notifications.dragging);
}

TEST(ScrollViewTest, AReleaseAfterADragGlidesOnThenStops) {
    testsupport::FrameDriver frames;
    ListFixture f;
    f.view->Press(true);
    for (int i = 0; i < 3; ++i) f.view->Drag(Vector2(0, 20));
    EXPECT_FLOAT_EQ(f.y(), 60);
    f.view->Press(false);
    EXPECT_TRUE(f.view->isMoving());
    frames.Step(1);
    const float afterOne = f.y();
    EXPECT_GT(afterOne, 60);
    ASSERT_TRUE(frames.StepUntil([&] { return !f.view->isMoving(); }, 300));
    EXPECT_GT(f.y(), afterOne);
    EXPECT_LT(f.y(), 300);  // still inside the 300 units of scrollable range
    EXPECT_EQ(f.Count("started"), 1);
    EXPECT_EQ(f.Count("drag"), 3);
    EXPECT_GE(f.Count("momentum"), 2);
    EXPECT_EQ(f.heard.back(), "stopped");
    EXPECT_EQ(f.Count("stopped"), 1);
    EXPECT_FLOAT_EQ(f.panel->clipOffset.y, -f.y());

    // A press stops a glide at once.
    f.view->Press(true);
    f.view->Drag(Vector2(0, 30));
    f.view->Press(false);
    f.view->Press(true);
    const float held = f.y();
    frames.Step(5);
    EXPECT_FLOAT_EQ(f.y(), held);
    f.view->Press(false);
}

TEST(ScrollViewTest, ContentDraggedPastItsEndSpringsBackOverFrames) {
    testsupport::FrameDriver frames;
    ListFixture f;
    f.view->momentumAmount = 0;  // no glide: straight to the spring
    f.view->Press(true);
    f.view->Drag(Vector2(0, -40));  // the first row's top 40 below the window's top
    f.view->Press(false);
    frames.Step(1);
    EXPECT_LT(f.y(), 0);
    EXPECT_GT(f.y(), -40);
    ASSERT_TRUE(frames.StepUntil([&] { return !f.view->isMoving(); }, 300));
    EXPECT_NEAR(f.y(), 0, 1e-3);
    EXPECT_EQ(f.heard.back(), "stopped");

    // Without restriction the content stays where it was let go.
    f.view->restrictWithinPanel = false;
    f.view->Press(true);
    f.view->Drag(Vector2(0, -40));
    f.view->Press(false);
    frames.Step(20);
    EXPECT_FLOAT_EQ(f.y(), -40);
}

TEST(ScrollViewTest, ContentSmallerThanTheWindowGoesWhereTheContentPivotSays) {
    testsupport::FrameDriver frames;
    ListFixture f;
    for (int i = 2; i < 10; ++i) f.rows[i]->sceneObject()->SetActive(false);  // 80 high: 50..-30
    struct Case {
        UIWidget::Pivot pivot;
        float y;
    };
    for (const Case& c : {Case{UIWidget::Pivot::TopLeft, 0}, Case{UIWidget::Pivot::Center, -10},
                          Case{UIWidget::Pivot::Bottom, -20}}) {
        f.view->contentPivot = c.pivot;
        f.view->RestrictWithinBounds();
        EXPECT_FLOAT_EQ(f.y(), c.y) << static_cast<int>(c.pivot);
    }
}

TEST(ScrollViewTest, GridCellsFollowArrangementLinesPivotAndSorting) {
    testsupport::FrameDriver frames;
    SceneObject* gridObj = SceneObject::Create("Grid");
    std::vector<SceneObject*> items;
    for (const char* name : {"c", "a", "hidden", "b"}) items.push_back(SceneObject::Create(name, gridObj));
    items[2]->SetActive(false);
    auto at = [](SceneObject* o) { return o->transform().localPosition(); };
    struct Case {
        UIGrid::Arrangement arrangement;
        UIGrid::Sorting sorting;
        UIWidget::Pivot pivot;
        int perLine;
        Vector3 c, a, b;
    };
    using A = UIGrid::Arrangement;
    using S = UIGrid::Sorting;
    using P = UIWidget::Pivot;
    const Case cases[] = {
        {A::Horizontal, S::None, P::TopLeft, 2, {0, 0, 0}, {10, 0, 0}, {0, -20, 0}},
        {A::Vertical, S::None, P::TopLeft, 2, {0, 0, 0}, {0, -20, 0}, {10, 0, 0}},
        {A::Horizontal, S::None, P::TopLeft, 0, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
        {A::Horizontal, S::Alphabetic, P::TopLeft, 0, {20, 0, 0}, {0, 0, 0}, {10, 0, 0}},
        // Centred: the block of 2 x 2 cells sits around the origin.
        {A::Horizontal, S::None, P::Center, 2, {-5, 10, 0}, {5, 10, 0}, {-5, -10, 0}},
    };
    auto* grid = gridObj->AddComponent<UIGrid>();
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    int layouts = 0;
    grid->SetRepositionListener([&] { ++layouts; });
    for (const Case& c : cases) {
        grid->arrangement = c.arrangement;
        grid->sorting = c.sorting;
        grid->pivot = c.pivot;
        grid->maxPerLine = c.perLine;
        // Enabling lays the grid out.
        grid->SetEnabled(false);
        grid->SetEnabled(true);
        EXPECT_EQ(at(items[0]), c.c);
        EXPECT_EQ(at(items[1]), c.a);
        EXPECT_EQ(at(items[3]), c.b);
    }
    EXPECT_EQ(layouts, 5);
}

class BoxColliderHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        Input::Reset();
        root = SceneObject::Create("UI Root");
        root->AddComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Constrained;
        SceneObject::Create("Camera", root)->AddComponent<UICamera>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
    // A click at a UI point (the screen's centre is the origin).
    void Click(float x, float y) { frames.ClickAt(640 + x, 360 + y); }
    testsupport::FrameDriver frames{0.02f};
    SceneObject* root = nullptr;
};

TEST_F(BoxColliderHitTest, ABoxTakesPressesAllOverItAndNotOutsideTheClip) {
    SceneObject* listObj = SceneObject::Create("List", root);
    auto* panel = listObj->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = Vector4(0, 0, 400, 100);
    SceneObject* item = SceneObject::Create("item", listObj);
    item->AddComponent<UIWidget>()->SetDimensions(1, 1);
    auto* box = item->AddComponent<BoxCollider>();
    box->size = Vector3(300, 200, 0);
    box->isTrigger = true;
    int clicks = 0;
    UIEventListener::Get(item)->onClick = [&](SceneObject*) { ++clicks; };
    Click(120, 30);  // far from the 1 x 1 widget, inside the box and the clip
    EXPECT_EQ(clicks, 1);
    Click(120, 80);  // inside the box, above the clip region
    EXPECT_EQ(clicks, 1);
    box->SetEnabled(false);  // the widget alone
    Click(120, 30);
    EXPECT_EQ(clicks, 1);
    Click(0, 0);
    EXPECT_EQ(clicks, 2);

    // A widget keeping its box its own size.
    box->SetEnabled(true);
    auto* widget = item->GetComponent<UIWidget>();
    widget->pivot = UIWidget::Pivot::TopLeft;
    widget->autoResizeBoxCollider = true;
    widget->SetDimensions(80, 40);
    EXPECT_EQ(box->center, Vector3(40, -20, 0));
    EXPECT_EQ(box->size, Vector3(80, 40, 0));
}

TEST_F(BoxColliderHitTest, TheDragScrollViewHandsOnPressesAndDrags) {
    SceneObject* listObj = SceneObject::Create("List", root);
    auto* view = listObj->AddComponent<UIScrollView>();
    view->panel()->baseClipRegion = Vector4(0, 0, 400, 400);
    view->restrictWithinPanel = false;
    SceneObject* item = SceneObject::Create("item", listObj);
    item->AddComponent<UIWidget>()->SetDimensions(200, 200);
    item->AddComponent<UIDragScrollView>();
    Input::SetMousePosition({640, 360, 0});
    Input::PressMouseButton(0);
    frames.Step();
    EXPECT_TRUE(view->pressed());
    Input::SetMousePosition({640, 420, 0});
    frames.Step();
    EXPECT_GT(listObj->transform().localPosition().y, 0);
    Input::ReleaseMouseButton(0);
    frames.Step();
    EXPECT_FALSE(view->pressed());
}

}  // namespace
