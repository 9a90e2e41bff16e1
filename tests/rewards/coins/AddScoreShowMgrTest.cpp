// Score pop-ups on the sample's templates 42 and 43, stepped frame by frame.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/coins/AddScoreShowMgr.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"
#include "support/Paths.h"
#include "support/SampleContent.h"

namespace client {
namespace {

// Packs the pop-up templates as resources 42 (own wins) and 43 (others' wins) and gives the shared
// manager a game panel to work in. Which prefab stands behind each number comes from selfPath and
// otherPath, which a derived fixture can change.
class AddScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto sample = testsupport::SourceDir() / "resources/sample/res/uiprefab/Common";
        content.File("res/uiprefab/Common/AddScoreSelf.prefab",
                     testsupport::ReadText(sample / "AddScoreSelf.prefab"));
        content.File("res/uiprefab/Common/AddScoreOther.prefab",
                     testsupport::ReadText(sample / "AddScoreOther.prefab"));
        // Has a WidgetSlot without entries, so a lookup of lbl finds nothing.
        content.File("res/uiprefab/Common/NoLabel.prefab",
                     R"({ "name": "NoLabel", "components": [ { "type": "WidgetSlot", "items": [] } ] })");
        // Has the label, animator and receiver slots, but its 0.5 s state defines no event.
        content.File("res/uiprefab/Common/NoEvent.prefab", R"({ "name": "NoEvent", "components": [
            { "type": "WidgetSlot", "items": [ { "name": "lbl", "path": "" }, { "name": "ani", "path": "" },
                                               { "name": "aniRecver", "path": "" } ] },
            { "type": "UILabel" },
            { "type": "Animator", "states": [ { "name": "AddScoreNum", "length": 0.5 } ] },
            { "type": "AnimationEventReceive" } ] })");
        // Reads the two paths at this point, so a derived fixture must have set them in its
        // constructor.
        content.Table("resources", Rows(selfPath, otherPath));
        content.Pack();
        auto* root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        auto* game = engine::SceneObject::Create("GamePanel", root);
        game->AddComponent<engine::UIPanel>();
        GlobalObjs::s_gamePanel = game;
        // The manager outlives a single test, so pop-ups of an earlier one are dropped before it
        // starts again.
        mgr().ClearAll();
        mgr().Init();
    }
    void TearDown() override {
        mgr().ClearAll();
        GlobalObjs::s_gamePanel = nullptr;
    }
    static std::string Rows(const std::string& self, const std::string& other) {
        return "<root><item id=\"42\" editorPath=\"" + self +
               "\" resType=\"UIPrefab\"/><item id=\"43\" editorPath=\"" + other +
               "\" resType=\"UIPrefab\"/></root>";
    }
    static AddScoreShowMgr& mgr() { return AddScoreShowMgr::instance(); }
    // Lists the active children of the score root in child order, which leaves out parked pop-ups.
    // Empty as long as no root exists.
    std::vector<engine::SceneObject*> Shown() const {
        std::vector<engine::SceneObject*> out;
        if (auto* r = mgr().scoreRoot())
            for (auto* c : r->children())
                if (c->activeSelf()) out.push_back(c);
        return out;
    }
    static engine::UILabel* Label(engine::SceneObject* o) {
        return o->GetComponent<WidgetSlot>()->GetObj<engine::UILabel>("lbl");
    }

    std::string selfPath = "UIPrefab/Common/AddScoreSelf.prefab";
    std::string otherPath = "UIPrefab/Common/AddScoreOther.prefab";
    // Each frame lasts 0.1 s; the step counts in the tests depend on it.
    testsupport::FrameDriver frames{0.1f};
    testsupport::LogCapture logs;
    testsupport::PackedContent content;
};

// The sizes do not simply grow with the multiple: 0 and negative values give 41, while 2 and 9
// give the smaller 40.
TEST(AddScoreItemTest, FontSizeFollowsTheMultiple) {
    for (auto [multiple, size] :
         std::vector<std::pair<int, int>>{{-5, 41}, {0, 41}, {2, 40}, {9, 40}, {100, 50}, {300, 65}})
        EXPECT_EQ(AddScoreItem::FontSize(multiple), size) << multiple;
    EXPECT_EQ(AddScoreItem::ScoreText(500), "+500");
}

TEST_F(AddScoreTest, APopUpShowsParksOnItsEventAndIsReusedOnItsOwnSide) {
    // A score of 0 must not even advance the depth counter, which is why the first real pop-up
    // below gets depth 1.
    mgr().ShowAddScore(engine::Vector3(1, 2, 0), 0, true, 10);
    EXPECT_EQ(mgr().depth(), 0) << "score 0 shows nothing";
    mgr().ShowAddScore(engine::Vector3(1, 2, 0), 500, true, 100);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    engine::SceneObject* own = shown[0];
    EXPECT_EQ(Label(own)->text, "+500");
    EXPECT_EQ(Label(own)->fontSize, 50);
    EXPECT_EQ(Label(own)->depth, 1);
    EXPECT_EQ(own->transform().position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(mgr().scoreRoot()->name(), "scoreRoot");

    mgr().ShowAddScore(engine::Vector3(), 7, false, 1);
    ASSERT_EQ(Shown().size(), 2u);
    engine::SceneObject* other = Shown()[1];
    EXPECT_NE(other, own);

    // Eleven frames make 1.1 s, one frame more than the state needs, so rounding in the summed
    // time cannot matter.
    frames.Step(11);  // the 1 s state raises its event at its end
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(mgr().parked(true), 1u);
    EXPECT_EQ(mgr().parked(false), 1u);
    mgr().ShowAddScore(engine::Vector3(), 9, false, 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], other) << "an others' pop-up comes back for others' wins only";
    // The own pop-up parked above is taken back, so the count of parked own ones falls from 1 to
    // 0.
    mgr().ShowAddScore(engine::Vector3(), 9, true, 1);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(mgr().parked(true), 0u);
}

TEST_F(AddScoreTest, TheDepthCounterWrapsAfterAThousand) {
    // Brings the counter to 999 from wherever it stands. A full round has 1001 values (0 to 1000),
    // so 2000 tries are enough, and the limit ends the loop if the counter sticks.
    for (int i = 0; mgr().depth() != 999 && i < 2000; ++i)
        mgr().ShowAddScore(engine::Vector3(), 1, i % 2 == 0, 1);
    ASSERT_EQ(mgr().depth(), 999);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        mgr().ShowAddScore(engine::Vector3(), 1, true, 1);
        seen.push_back(mgr().depth());
    }
    // 1000 is still handed out; the next value is 0.
    EXPECT_EQ(seen, (std::vector<int>{1000, 0, 1}));
}

TEST_F(AddScoreTest, LeavingTheRoomDestroysTheRootAndTheNextPopUpMakesANewOne) {
    mgr().ShowAddScore(engine::Vector3(), 5, true, 1);
    // Parks the pop-up first, so that leaving the room has a parked one to drop as well.
    frames.Step(11);
    // A Ref turns empty when its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::SceneObject> oldRoot(mgr().scoreRoot());
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    // Gives the destruction a frame to take effect before the check.
    frames.Step();
    EXPECT_FALSE(oldRoot.Get());
    EXPECT_EQ(mgr().parked(true), 0u);
    mgr().ShowAddScore(engine::Vector3(), 5, true, 1);
    EXPECT_NE(mgr().scoreRoot(), nullptr);
    EXPECT_EQ(Shown().size(), 1u);
}

class BadAddScoreTest : public AddScoreTest {
protected:
    // The constructor runs before SetUp, so the resource table is already written with these
    // paths.
    BadAddScoreTest() {
        selfPath = "UIPrefab/Common/NoEvent.prefab";
        otherPath = "UIPrefab/Common/NoLabel.prefab";
    }
};

// Others' wins use the template without a label, own wins the one without an event. The first is
// refused with a log line; the second is shown after a single warning.
TEST_F(BadAddScoreTest, BadTemplatesAreNamedAndAStateWithoutEventParksAtItsEnd) {
    mgr().ShowAddScore(engine::Vector3(), 5, false, 1);
    EXPECT_TRUE(logs.Contains("AddScoreShowMgr template 43 lacks lbl, no score pop-up"));
    EXPECT_TRUE(Shown().empty());

    mgr().ShowAddScore(engine::Vector3(), 5, true, 1);
    EXPECT_EQ(logs.Count("raises no integer event"), 1u);
    ASSERT_EQ(Shown().size(), 1u);
    // Seven frames make 0.7 s, past the 0.5 s state. With no event to wait for, the pop-up must
    // park when the state ends.
    frames.Step(7);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(mgr().parked(true), 1u);
}

}  // namespace
}  // namespace client
