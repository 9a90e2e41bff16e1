// The recycling scroll view: the pool and its names, recycling to the end
// and back without making or destroying items, rebuilds, short lists and
// appends, the special entry, the spread rebuild and the first fill's
// fade-in, clicks through the UI camera, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/ScriptCaseFixture.h"
#include "ui/lists/BaseScrollView.h"
#include "ui/lists/LoopScrollView.h"
#include "ui/lists/ScrollViewFactory.h"
#include "ui/panels/UiAppear.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Value;
using engine::Vector2;
using engine::Vector3;

// An item 400 x 100 with a content widget of its size; counts the items
// made and destroyed.
class TestScrollItem : public BaseScrollItem {
public:
    // Static, so the counts span all instances and outlive a test; SetUp zeroes them before each
    // one. The recycling test compares them around its drags to prove that the pool neither grew
    // nor lost an item.
    static inline int made = 0;
    static inline int destroyed = 0;
    // Shared by all items, so a test can change the size that the next items report. A test that
    // changes it must set it back before a rebuild that should succeed, since 0.5 is refused.
    static inline float height = 100;
    void initUI() override {
        ++made;
        SceneObject* content = SceneObject::Create("content", sceneObject());
        // The cast truncates: a height of 0.5 gives a widget 0 high, while Height() still reports
        // 0.5.
        content->AddComponent<engine::UIWidget>()->SetDimensions(400, static_cast<int>(height));
    }
    float Width() const override { return 400; }
    float Height() const override { return height; }
    // Counts the refresh hook. The special-entry test expects 0 on the item that holds the special
    // entry, so that item must not be refreshed the way a plain one is.
    void OnUpdateExc() override { ++refreshes; }
    int refreshes = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

// What the special entry's widget carries.
class AddButton : public engine::Behaviour {};

// With from at 0 each value equals its own position, so an item's data tells which row it shows.
// Entries(10, 4) gives 4 to 13 and so continues Entries(4) without a gap.
std::vector<Value> Entries(int n, int from = 0) {
    std::vector<Value> out;
    for (int i = from; i < from + n; ++i) out.emplace_back(i);
    return out;
}

// A vertical list 400 x 500 under a UI root with a camera.
class BaseScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before Find, which looks the type up by name. The resulting
        // ComponentType is what the tests hand to the view to make its items from.
        engine::ComponentRegistry::Register<TestScrollItem>("TestScrollItem");
        engine::ComponentRegistry::Register<AddButton>("AddButton");
        itemType = engine::ComponentRegistry::Find("TestScrollItem");
        TestScrollItem::made = TestScrollItem::destroyed = 0;
        TestScrollItem::height = 100;
        // Resolution and input are global state, so they are fixed here and put back in TearDown.
        // The click test turns world points into screen points and depends on both.
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        root = SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->scalingStyle = engine::UIRoot::Scaling::Constrained;
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
        SceneObject* list = SceneObject::Create("FriendList", root);
        // The panel has to be on the object before the factory runs: CreateScrollView returns
        // nullptr for an object without one.
        list->AddComponent<engine::UIPanel>();
        view = ScrollViewFactory::CreateScrollView(list, engine::Vector4(0, 0, 400, 500),
                                                   engine::UIScrollView::Movement::Vertical);
        // Notes the data of each item as it is bound, during a build as well as during recycling.
        // Tests clear the record before a drag to see the recycling alone.
        view->onUpdateItem = [this](BaseScrollItem* item) { bound.push_back(item->Data().AsInt()); };
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    // The index follows the view's present order along the list, not the order in which items were
    // made. Recycling moves items within it, so after a long drag Item(0) can be a different
    // object.
    SceneObject* Item(size_t i) { return view->ItemList()[i].Get(); }
    int DataOf(size_t i) { return Item(i)->GetComponent<BaseScrollItem>()->Data().AsInt(); }
    // Goes negative as the list is scrolled down: 40 drags of 20 units take it below -700.
    float ClipY() { return view->panel()->clipOffset.y; }
    // Drags `steps` times by dy pixels; fails when one step moved more than one item.
    void DragBy(int steps, float dy) {
        // One press covers the whole run of drags. The count below is read from bound, so the
        // helper needs the fixture's own onUpdateItem in place. A failed ASSERT leaves this
        // helper, not the test that called it.
        view->Press(true);
        for (int i = 0; i < steps; ++i) {
            const size_t before = bound.size();
            view->Drag(Vector2(0, dy));
            ASSERT_LE(bound.size() - before, 1u) << "step " << i;
        }
    }

    // A step is 0.01 s, so Step(3) passes 0.03 s, enough for new items to start and for the grid's
    // delayed layout.
    testsupport::FrameDriver frames{0.01f};
    testsupport::LogCapture log;
    const engine::ComponentType* itemType = nullptr;
    SceneObject* root = nullptr;
    BaseScrollView* view = nullptr;
    std::vector<int> bound;
};

TEST_F(BaseScrollViewTest, AHundredEntriesRecycleEightItemsToTheEndAndBack) {
    view->updateListData(Entries(100), itemType);
    frames.Step(3);  // the items start; the grid lays them out after 0.01 s
    // A row takes 103 units and 500 / 103 is about 4.85, so five rows touch the window. The pool
    // holds three more than that, eight items for the 100 entries.
    EXPECT_EQ(view->visibleCount(), 5);
    ASSERT_EQ(view->ItemList().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Item(i)->name(), "scrollItem" + std::to_string(i));
        EXPECT_EQ(DataOf(i), static_cast<int>(i));
        auto* box = Item(i)->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(box->size, Vector3(400, 100, 0));
        EXPECT_TRUE(box->isTrigger);
    }
    // The item's own height of 100 plus a gap of 3; the scroll distances below all build on this
    // pitch.
    EXPECT_EQ(view->Grid()->cellHeight, 103);
    // The first item's top at the window's top.
    EXPECT_FLOAT_EQ(Item(0)->transform().position().y - root->transform().position().y, 200);
    const int made = TestScrollItem::made;

    // Down to the end: 100 rows of 103 below a 500 window.
    bound.clear();
    // 500 drags of 20 make 10000 units. The rows take 100 * 103 = 10300, less the window's 500
    // leaves 9800 to scroll, so the drag runs 200 past the end.
    DragBy(500, 20);
    EXPECT_EQ(bound.back(), 99);
    EXPECT_TRUE(view->IsEndData());
    EXPECT_EQ(DataOf(7), 99);
    const size_t atEnd = bound.size();
    DragBy(20, 20);  // past the end: nothing more to bind
    EXPECT_EQ(bound.size(), atEnd);
    // Items follow each other down the list, one cell apart.
    for (size_t i = 1; i < 8; ++i)
        EXPECT_FLOAT_EQ(Item(i - 1)->transform().localPosition().y - Item(i)->transform().localPosition().y,
                        103);

    // Back to the top.
    DragBy(520, -20);
    // The 520 drags up undo the 500 and the 20 down, 10400 units each way, so the list is back
    // exactly where it began and entry 0 must be in the first slot again.
    EXPECT_EQ(DataOf(0), 0);
    EXPECT_EQ(Item(0)->transform().localPosition().y, 0);
    EXPECT_EQ(TestScrollItem::made, made);
    EXPECT_EQ(TestScrollItem::destroyed, 0);
    EXPECT_EQ(view->ItemList().size(), 8u);
}

TEST_F(BaseScrollViewTest, AHorizontalListRecyclesToTheRightAndBack) {
    SceneObject* rowObj = SceneObject::Create("Row", root);
    rowObj->AddComponent<engine::UIPanel>();
    auto* row = ScrollViewFactory::CreateScrollView(rowObj, engine::Vector4(0, 0, 2000, 100),
                                                    engine::UIScrollView::Movement::Horizontal);
    std::vector<int> seen;
    row->onUpdateItem = [&](BaseScrollItem* item) { seen.push_back(item->Data().AsInt()); };
    // The window is 2000 wide and 2000 / 403 is about 4.96, which again gives five in view and
    // three spare.
    row->updateListData(Entries(30), itemType);  // 403-unit cells: 5 in view, 8 made
    frames.Step(3);
    ASSERT_EQ(row->ItemList().size(), 8u);
    auto x = [&](size_t i) { return row->ItemList()[i]->transform().localPosition().x; };
    EXPECT_FLOAT_EQ(x(1) - x(0), 403);
    row->Press(true);
    // 700 drags of 20 make 14000 units, well over the 30 * 403 - 2000 = 10090 needed to reach
    // entry 29. DragBy is not used because it drives the fixture's vertical view.
    for (int i = 0; i < 700; ++i) row->Drag(Vector2(-20, 0));  // later entries come in from the right
    EXPECT_EQ(seen.back(), 29);
    for (size_t i = 1; i < 8; ++i) EXPECT_FLOAT_EQ(x(i) - x(i - 1), 403) << i;
    // 720 drags back are 400 units more than went out, so the list is pulled past its start as
    // well; entry 0 must still end in the first slot at x 0.
    for (int i = 0; i < 720; ++i) row->Drag(Vector2(20, 0));
    EXPECT_EQ(row->ItemList()[0]->GetComponent<BaseScrollItem>()->Data().AsInt(), 0);
    EXPECT_EQ(x(0), 0);
}

TEST_F(BaseScrollViewTest, ARebuildWhileScrolledReturnsToTheStart) {
    view->updateListData(Entries(100), itemType);
    frames.Step(3);
    DragBy(40, 20);
    // Makes sure the list really is scrolled; without this the checks for a reset to zero would
    // also pass on a list that had not moved.
    ASSERT_LT(ClipY(), -700);
    view->updateListData(Entries(50, 1000), itemType);
    // Read before any frame is stepped: the rebuild itself has to put back both the clip offset
    // and the view's position, not a later update.
    EXPECT_EQ(view->panel()->clipOffset, Vector2(0, 0));
    EXPECT_EQ(view->transform().localPosition(), Vector3(0, 0, 0));
    frames.Step(3);
    EXPECT_EQ(DataOf(0), 1000);
    // Indices count from 0, so five visible rows end at index 4.
    EXPECT_EQ(view->visibleLastIndex(), 4);
}

TEST_F(BaseScrollViewTest, ShortListsAndAppends) {
    view->updateListData(Entries(4), itemType);
    frames.Step(3);
    // Four rows take 412 units and fit in the 500 window, so one item per entry is made and no
    // spare ones. With nothing further to bind, the view is at its end from the start.
    EXPECT_EQ(view->ItemList().size(), 4u);
    EXPECT_TRUE(view->IsEndData());
    bound.clear();
    DragBy(30, 20);
    DragBy(30, -20);
    EXPECT_TRUE(bound.empty()) << "a short list recycles nothing either way";

    // Appending to a short list rebuilds it from the start.
    DragBy(5, 20);
    // The list is 100 units down at this point, so the zero clip offset shows that the append went
    // through a full rebuild. With 4 + 10 = 14 entries the pool grows from four items to eight.
    view->AppendDatas(Entries(10, 4));
    EXPECT_EQ(ClipY(), 0);
    EXPECT_EQ(view->ItemList().size(), 8u);
    EXPECT_EQ(view->dataList().size(), 14u);
    frames.Step(3);

    // Appending to a full pool changes nothing until the list is scrolled.
    const SceneObject* first = Item(0);
    bound.clear();
    // The pool is already at its full eight, so the new entry is just stored. Both checks below
    // guard this: no item is bound and the first item is the same object.
    view->AppendData(Value(14));
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(Item(0), first);
    // 4000 units, where 15 * 103 - 500 = 1045 already reach the end, so the appended entry 14 is
    // the last one bound.
    DragBy(200, 20);
    EXPECT_EQ(bound.back(), 14);
}

TEST_F(BaseScrollViewTest, EntriesAppendedBeforeAnyRebuildWaitForOne) {
    // No item type has been given yet, so there is nothing to make items from: the entries are
    // kept, the pool stays empty and no error is logged.
    view->AppendDatas(Entries(3));
    EXPECT_EQ(view->dataList().size(), 3u);
    EXPECT_TRUE(view->ItemList().empty());
    EXPECT_EQ(log.Count("Error"), 0u);
}

TEST_F(BaseScrollViewTest, TheSpecialEntryStandsAtTheFrontOrTheEndOnce) {
    const auto* button = engine::ComponentRegistry::Find("AddButton");
    // Set before the first fill, the entry is put in front when the data arrives: 20 entries
    // become 21 and plain entry 0 moves to index 1.
    view->AddSpecItem(button, true);
    view->updateListData(Entries(20), itemType);
    frames.Step(3);
    ASSERT_EQ(view->dataList().size(), 21u);
    EXPECT_TRUE(view->dataList()[0].AsNative<SpecialItemEntry>());
    EXPECT_EQ(view->dataList()[1].AsInt(), 0);
    SceneObject* special = Item(0)->Find("friendsAddBtn");
    ASSERT_NE(special, nullptr);
    EXPECT_NE(special->GetComponent<AddButton>(), nullptr);
    EXPECT_EQ(log.Count("initPecItem"), 1u);
    EXPECT_EQ(Item(0)->GetComponent<TestScrollItem>()->refreshes, 0);

    // Recycled to a plain entry, the item loses the button.
    SceneObject* first = Item(0);
    // 600 units are more than five rows, enough for the first item to be reused further down. The
    // ASSERT confirms that before the check that its button is gone.
    DragBy(30, 20);
    ASSERT_NE(Item(0), first);
    EXPECT_EQ(first->Find("friendsAddBtn"), nullptr);

    // A rebuild on its own list holds the entry once; at the end it follows
    // the entries present then.
    view->AppendData(Value(20));
    // The list holds the old special entry and 0 to 20, 22 in all. Moving the entry to the end
    // must drop the old one first: 21 plain entries at 0 to 20, then the special one at index 21.
    view->AddSpecItem(button, false);
    int specials = 0;
    for (const Value& v : view->dataList()) specials += v.AsNative<SpecialItemEntry>() != nullptr;
    EXPECT_EQ(specials, 1);
    EXPECT_EQ(view->dataList().size(), 22u);
    EXPECT_TRUE(view->dataList().back().AsNative<SpecialItemEntry>());
    EXPECT_EQ(view->dataList()[20].AsInt(), 20);
}

TEST_F(BaseScrollViewTest, TheSpreadRebuildAndTheFirstFillsFadeIn) {
    std::vector<float> madeAt;
    view->onUpdateItem = [&](BaseScrollItem*) { madeAt.push_back(engine::Time::time()); };
    int updated = 0;
    view->onListDataUpdated = [&] { ++updated; };
    // This overload takes the type first; true spreads the making of items over time, where false
    // makes them without the spread.
    view->updateListData(itemType, Entries(100), true);
    // Items come 0.03 s apart, then the fade-in shows them 0.05 s apart.
    std::vector<float> shownAt(8, -1);
    for (int frame = 0; frame < 200; ++frame) {
        frames.Step();
        // The pool grows while this runs, so the bound is read anew each frame. Waiting for
        // updated matters: an alpha of 1 counts as shown only after the build has reported its
        // end, not while items are still being made.
        for (size_t i = 0; i < view->ItemList().size(); ++i)
            if (shownAt[i] < 0 && updated && Item(i)->GetComponent<engine::UIWidget>()->alpha() == 1)
                shownAt[i] = engine::Time::time();
    }
    ASSERT_EQ(madeAt.size(), 8u);
    // The tolerance is one 0.01 s frame and a little more, because an item can appear only on a
    // frame and its due time may fall between two.
    for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(madeAt[i] - madeAt[i - 1], 0.03f, 0.011f) << i;
    EXPECT_EQ(updated, 1);
    for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.05f, 0.011f) << i;
    EXPECT_NE(Item(0)->GetComponent<UiAppear>(), nullptr);
    EXPECT_FALSE(view->playItemAnim());

    // Later rebuilds play no fade-in.
    view->updateListData(itemType, Entries(10), false);
    frames.Step(2);
    EXPECT_EQ(updated, 2);
    for (size_t i = 0; i < view->ItemList().size(); ++i) {
        EXPECT_EQ(Item(i)->GetComponent<engine::UIWidget>()->alpha(), 1);
        // The rebuilt items carry no UiAppear, unlike item 0 of the first fill. The update
        // callback, though, has run for this rebuild too.
        EXPECT_EQ(Item(i)->GetComponent<UiAppear>(), nullptr);
    }
}

TEST_F(BaseScrollViewTest, DisablingTheViewMidFadeShowsEveryItem) {
    view->updateListData(itemType, Entries(10), false);
    frames.Step(3);
    // Proves the fade is still under way: at 0.05 s per item the eighth is due after about 0.35 s,
    // and just 0.03 s have passed.
    ASSERT_EQ(Item(7)->GetComponent<engine::UIWidget>()->alpha(), 0);
    view->SetEnabled(false);
    // No frame is stepped after the disable, so the view has to finish the fade at once. Items
    // left at alpha 0 would stay invisible with nothing running to show them.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Item(i)->GetComponent<engine::UIWidget>()->alpha(), 1) << i;
}

TEST_F(BaseScrollViewTest, AClickOnAnItemReachesTheViewsHandler) {
    view->updateListData(Entries(10), itemType);
    frames.Step(3);
    SceneObject* clicked = nullptr;
    // Starts at a value the handler would not give, so 0 means it was called with an empty list
    // rather than not at all.
    size_t args = 99;
    view->OnItemClickHandler = [&](SceneObject* o, const std::vector<Value>& a) {
        clicked = o;
        args = a.size();
    };
    // Item 1's 1 x 1 widget is at the centre of its 400 x 100 box; press
    // 150 units to its right.
    const Vector3 at = Item(1)->transform().position();
    auto* uiRoot = root->GetComponent<engine::UIRoot>();
    // The offset of 150, 20 stays inside the box, which reaches 200 sideways and 50 up and down
    // from the centre, but lies far outside the 1 x 1 widget. A hit therefore has to come from the
    // collider.
    const Vector2 screen = uiRoot->WorldToScreenPoint(at + Vector3(150, 20, 0));
    frames.Step(30);  // past the button's click throttle
    frames.ClickAt(screen.x, screen.y);
    EXPECT_EQ(clicked, Item(1));
    EXPECT_EQ(args, 0u);
}

TEST_F(BaseScrollViewTest, BadInputIsLoggedAndChangesNothing) {
    view->updateListData(Entries(10), itemType);
    frames.Step(3);
    const SceneObject* first = Item(0);
    struct Case {
        const char* what;
        // Optional, so that a missing list can be told from an empty one.
        std::optional<std::vector<Value>> list;
        const engine::ComponentType* type;
        float height;
    };
    const Case cases[] = {
        {"no data list", std::nullopt, itemType, 100},
        {"UIWidget is not a BaseScrollItem", Entries(3), engine::ComponentRegistry::Find("UIWidget"), 100},
        {"(none) is not a BaseScrollItem", Entries(3), nullptr, 100},
        {"TestScrollItem is 0.500000 along the axis", Entries(3), itemType, 0.5f},
    };
    for (const Case& c : cases) {
        log.Clear();
        TestScrollItem::height = c.height;
        // Both overloads get the same bad input, hence the count of 2 for each text below. The old
        // data and the same first item must survive, so the input has to be refused before the old
        // list is given up.
        view->updateListData(c.list, c.type);
        view->updateListData(c.type, c.list, true);
        EXPECT_EQ(log.Count(c.what), 2u) << c.what;
        EXPECT_EQ(log.Count("BaseScrollView.updateListData on FriendList"), 2u) << c.what;
        EXPECT_EQ(view->dataList().size(), 10u) << c.what;
        EXPECT_EQ(Item(0), first) << c.what;
    }
    // Put back first, or the rebuild below would be refused for its item height and the listener
    // would not run.
    TestScrollItem::height = 100;

    // A throwing item listener is logged and the rebuild goes on.
    log.Clear();
    view->onUpdateItem = [](BaseScrollItem* item) {
        if (item->index == 2) throw std::runtime_error("bad entry");
    };
    view->updateListData(Entries(10), itemType);
    EXPECT_EQ(log.Count("BaseScrollView.onUpdateItem 2: bad entry"), 1u);
    // The item whose listener threw is kept and those after it are still made, which gives the
    // full pool of eight.
    EXPECT_EQ(view->ItemList().size(), 8u);

    // A view needs a panel.
    EXPECT_EQ(ScrollViewFactory::CreateScrollView(SceneObject::Create("Bare"), engine::Vector4(0, 0, 1, 1),
                                                  engine::UIScrollView::Movement::Vertical),
              nullptr);
    EXPECT_EQ(log.Count("ScrollViewFactory.CreateScrollView: Bare has no UIPanel"), 1u);
}

class ListsScriptTest : public luatest::ScriptCaseTest {
protected:
    void Click(engine::UIRoot* root, SceneObject* item) {
        // Aims at the item's centre; the root converts it because the click takes screen
        // coordinates.
        const Vector2 at = root->WorldToScreenPoint(item->transform().position());
        frames.ClickAt(at.x, at.y);
    }
};

TEST_F(ListsScriptTest, ScriptsFillARecyclingListAndTakeClicksOfBothLists) {
    // This fixture does not share the setup of the tests above, so screen and input are prepared
    // here and put back at the end of the test.
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    testsupport::LogCapture log;
    SceneObject* root = SceneObject::Create("UI Root");
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    SceneObject* listObj = SceneObject::Create("Friends", root);
    listObj->AddComponent<engine::UIPanel>();
    auto* view = ScrollViewFactory::CreateScrollView(listObj, engine::Vector4(0, 0, 400, 300),
                                                     engine::UIScrollView::Movement::Vertical);
    // A loop list of eight 100-unit rows to the right of it.
    SceneObject* loopObj = SceneObject::Create("Loop", root);
    // Set 400 to the side so that the two lists do not overlap and each click can land on one of
    // them alone.
    loopObj->transform().SetLocalPosition(Vector3(400, 0, 0));
    loopObj->AddComponent<engine::UIPanel>();
    loopObj->AddComponent<engine::UIScrollView>();
    SceneObject* gridObj = SceneObject::Create("Grid", loopObj);
    for (int i = 0; i < 8; ++i) SceneObject::Create("row", gridObj)->AddComponent<engine::UIWidget>();
    auto* grid = gridObj->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->cellWidth = grid->cellHeight = 100;
    auto* loop = gridObj->AddComponent<LoopScrollView>();

    Load("baselists.lua");
    Run("fill", {Value(view)});
    EXPECT_EQ(log.Count("BaseScrollView.updateListData on Friends: no data list"), 1u);
    EXPECT_EQ(log.Count("BaseScrollView.updateListData on Friends: no component type NoSuchItem"), 1u);
    Run("loop", {Value(loop)});
    frames.Step(30);  // the rows start and the buttons' throttle passes
    // One click per list, made between the script's setup and its last function, which needs both
    // to have happened.
    Click(uiRoot, view->ItemList()[1].Get());
    Click(uiRoot, loop->GetItemList()[2]->sceneObject());
    Run("clicked", {Value(view), Value("2")});
    engine::Input::Reset();
    engine::Screen::Reset();
}

}  // namespace
}  // namespace client
