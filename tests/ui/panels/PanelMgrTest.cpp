// Panels bound to Lua modules: made on their first show under the game
// panel, their state machine, hooks and events, the registry and the depth
// list of their sub-panels.
#include <gtest/gtest.h>

#include <functional>

#include "PanelFixture.h"
#include "engine/core/Transform.h"
#include "foundation/Error.h"

namespace client::paneltest {
namespace {

using V = std::vector<std::string>;

// A panel class of the client's own: counts its first shows, and can be put
// into the resource-batch state that no operation here enters.
class CountingPanel : public BasePanel {
public:
    int firstShows = 0;
    void OnFirstShow() override { ++firstShows; }
    // Sets the state directly, so that batchComplete can be called from Initializing. The flag
    // picks its branch: true ends in Initialized with a log line, false goes on to OnShow.
    void WaitForBatch(bool destroyed) {
        m_state = PanelState::Initializing;
        m_isDestroy = destroyed;
    }
};

// A panel class that knows its own id.
class FixedPanel : public BasePanel {
public:
    int panelId() const override { return 8; }
};

TEST_F(PanelTest, ATypedPanelIsMadeOnceUnderItsOwnIdWithoutAModule) {
    FixedPanel* p = PanelMgr::instance().ShowPanel<FixedPanel>(8);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsOnShow());
    // Looks for the type name as a part of the object's name, so a namespace or other decoration
    // around it does not matter.
    EXPECT_NE(p->sceneObject()->name().find("FixedPanel"), std::string::npos);
    EXPECT_EQ(p->sceneObject()->parent(), gamePanel);
    EXPECT_TRUE(p->moduleName().empty());
    // Asking again for the same id has to return the registered panel, not build a second one.
    EXPECT_EQ(PanelMgr::instance().ShowPanel<FixedPanel>(8), p);
}

TEST_F(PanelTest, ShowPanelForLuaMakesOnePanelAndRunsTheShowSequenceInOrder) {
    BasePanel* panel = PanelMgr::instance().ShowPanelForLua(5, "TestPanel");
    ASSERT_NE(panel, nullptr);
    // The first event carries -1 because the panel is hidden while it is being made, before it is
    // given id 5. RegistEvent precedes OnShow, and both precede the two show events.
    EXPECT_EQ(Take(), (V{"ON_PANEL_HIDE(-1)", "RegistEvent", "OnShow(TestPanel)",
                         "ON_BASE_PANEL_SHOW(true,5)", "ON_PANEL_SHOW(5)"}));
    engine::SceneObject* go = panel->sceneObject();
    EXPECT_EQ(go->parent(), gamePanel);
    EXPECT_EQ(go->name(), "TestPanel");
    EXPECT_EQ(go->layer(), 5);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform().localScale(), engine::Vector3::one);
    ASSERT_NE(go->GetComponent<engine::UIPanel>(), nullptr);
    EXPECT_TRUE(go->GetComponent<engine::UIPanel>()->enabled());
    EXPECT_EQ(panel->state(), PanelState::OnShow);
    EXPECT_EQ(panel->GetPanelID(), 5);
    EXPECT_EQ(PanelMgr::instance().getPanel(5), panel);
    EXPECT_EQ(PanelMgr::instance().getPanel(-1), panel);  // entered under its id of creation too

    // A second show: the same object, no hooks, the show event again.
    EXPECT_EQ(PanelMgr::instance().ShowPanelForLua(5, "OtherModule"), panel);
    EXPECT_EQ(Take(), (V{"ON_PANEL_SHOW(5)"}));
    EXPECT_EQ(panel->moduleName(), "TestPanel");
    int copies = 0;
    // Each comparison adds 0 or 1, so copies ends as the number of children with that name. One
    // means the second show made no new object.
    for (auto* child : gamePanel->children()) copies += child->name() == "TestPanel";
    EXPECT_EQ(copies, 1);
}

// Each case: the state it starts from, one operation, and what follows.
TEST_F(PanelTest, StatesHooksAndEventsOfEachOperation) {
    struct Case {
        const char* what;
        // Whatever this step records is thrown away before op runs, so the recorded list holds
        // only the effects of op.
        std::function<void(BasePanel&)> from;  // after a first show
        std::function<void(BasePanel&)> op;
        PanelState state;
        V recorded;
        bool active;
    };
    auto none = [](BasePanel&) {};
    auto hideFull = [](BasePanel& p) { p.Hide(true); };
    auto park = [](BasePanel& p) { p.Hide(false); };
    // Each Hide call dispatches ON_PANEL_HIDE, even on an empty panel, but the OnHide and
    // UnRegistEvent hooks run only when a shown or parked panel is taken down in full. Parking and
    // marking hidden leave the object active, and a show from either state runs no hooks.
    // ON_PANEL_SHOW is missing from the show cases because they call Show on the panel itself, not
    // through the manager.
    const std::vector<Case> cases = {
        {"full hide of a shown panel", none, hideFull, PanelState::Empty,
         V{"OnHide", "UnRegistEvent", "ON_BASE_PANEL_SHOW(false,5)", "ON_PANEL_HIDE(5)"}, false},
        {"full hide of an empty panel", hideFull, hideFull, PanelState::Empty, V{"ON_PANEL_HIDE(5)"}, false},
        {"Hide(false) outside OnShow", hideFull, park, PanelState::Empty, V{"ON_PANEL_HIDE(5)"}, false},
        {"Hide(false) parks a shown panel", none, park, PanelState::DieAway, V{"ON_PANEL_HIDE(5)"}, true},
        {"show after a park brings it back", park, [](BasePanel& p) { p.Show(); }, PanelState::OnShow, V{},
         true},
        {"full hide of a parked panel", park, hideFull, PanelState::Empty,
         V{"OnHide", "UnRegistEvent", "ON_BASE_PANEL_SHOW(false,5)", "ON_PANEL_HIDE(5)"}, false},
        {"marked hidden", none, [](BasePanel& p) { p.SetPanelActive(false); }, PanelState::Hide, V{}, true},
        {"show of a marked hidden panel", [](BasePanel& p) { p.SetPanelActive(false); },
         [](BasePanel& p) { p.Show(); }, PanelState::OnShow, V{}, true},
        {"show of an empty panel runs the whole sequence", hideFull, [](BasePanel& p) { p.Show(); },
         PanelState::OnShow, V{"RegistEvent", "OnShow(TestPanel)", "ON_BASE_PANEL_SHOW(true,5)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the registry so that id 5 gets a new panel with its first show, whatever state
        // the previous case ended in.
        PanelMgr::instance().clearAll();
        BasePanel* p = PanelMgr::instance().ShowPanelForLua(5, "TestPanel");
        c.from(*p);
        // Must come between from and op; otherwise the events of the first show would be compared
        // too.
        Take();
        c.op(*p);
        EXPECT_EQ(p->state(), c.state);
        EXPECT_EQ(Take(), c.recorded);
        EXPECT_EQ(p->sceneObject()->activeSelf(), c.active);
        // The registry is cleared at the start of the next case, but the object under the game
        // panel is not, so it is destroyed here and a frame is run to let that take effect.
        p->Destroy();
        frames.Step();
    }
}

TEST_F(PanelTest, AParkedPanelGoesInactiveAfterTwoSecondsUnlessShownBefore) {
    // With ticks of a tenth of a second, the 1.9 and 2.1 second runs below end on either side of
    // the two second limit.
    frames.SetDt(0.1f);
    BasePanel* p = PanelMgr::instance().ShowPanelForLua(5, "TestPanel");
    p->Hide(false);
    // Parking moves the panel far away along z at once and leaves its object active until the
    // delay is over.
    EXPECT_FLOAT_EQ(p->sceneObject()->transform().localPosition().z, 10000.0f);
    frames.StepSeconds(1.9f);
    EXPECT_TRUE(p->sceneObject()->activeSelf());
    p->Show();
    EXPECT_EQ(p->sceneObject()->transform().localPosition(), engine::Vector3::zero);
    // Together with the 1.9 seconds before, this is 2.9 seconds since the park, so a deactivation
    // that Show had failed to cancel would have happened by now.
    frames.StepSeconds(1.0f);
    EXPECT_TRUE(p->sceneObject()->activeSelf());  // the pending deactivation is gone

    p->Hide(false);
    frames.StepSeconds(2.1f);
    EXPECT_FALSE(p->sceneObject()->activeSelf());
    EXPECT_EQ(p->state(), PanelState::DieAway);
    Take();
    // The object is already inactive but the state is DieAway, so the panel still owes its OnHide
    // and UnRegistEvent hooks. A check on activity alone would skip it.
    PanelMgr::instance().hideAllPanel();  // still fully hidden from there
    EXPECT_EQ(p->state(), PanelState::Empty);
    EXPECT_EQ(Take(), (V{"OnHide", "UnRegistEvent", "ON_BASE_PANEL_SHOW(false,5)", "ON_PANEL_HIDE(5)"}));
}

TEST_F(PanelTest, FirstShowOnceDepthListBatchAndLoadTexts) {
    // The component is added by hand, so this panel has neither a Lua module nor an id given by
    // the manager.
    auto* go = PanelMgr::CreateEmptyPanel(gamePanel, "Counting", false);
    auto* p = go->AddComponent<CountingPanel>();
    p->Show();
    p->Hide(true);
    p->Show();
    // The second Show starts from Empty and runs the show sequence again, but OnFirstShow belongs
    // to the lifetime of the panel and not to each sequence.
    EXPECT_EQ(p->firstShows, 1);

    // Reading the value also advances it, so three reads in a row give -1, 0 and 1 even though no
    // sub-panel has been added. Do not fold these into one variable.
    EXPECT_EQ(p->nextUnusedDepth(), -1);
    EXPECT_EQ(p->nextUnusedDepth(), 0);
    EXPECT_EQ(p->nextUnusedDepth(), 1);
    std::vector<engine::UIPanel*> subs;
    for (int d : {1, 2, 3}) {
        subs.push_back(engine::SceneObject::Create("Sub", go)->AddComponent<engine::UIPanel>());
        subs.back()->depth = d;
        p->AddPanel(subs.back());
    }
    // Removing the middle one of depths 1, 2, 3 turns them into 1, 1, 2: the removed panel is
    // lowered along with the one after it.
    p->RemovePanel(subs[1]);  // it and the ones after it move down one
    EXPECT_EQ(subs[0]->depth, 1);
    EXPECT_EQ(subs[1]->depth, 1);
    EXPECT_EQ(subs[2]->depth, 2);
    // The highest depth left in the list is 2, so the next one handed out is 3.
    EXPECT_EQ(p->nextUnusedDepth(), 3);
    p->RemovePanel(subs[2]);  // the last: one below its former depth
    // Only the panel at depth 1 is left, so the next depth is 2 again, although 3 was handed out
    // just before.
    EXPECT_EQ(p->nextUnusedDepth(), 2);
    p->RemovePanel(subs[1]);  // not in the list any more: nothing
    EXPECT_EQ(subs[0]->depth, 1);

    try {
        // A full hide leaves the panel in Empty, which is not the state OnLoadFinish requires, so
        // the call has to throw. The failure line after it is reached only if nothing was thrown.
        p->Hide(true);
        p->OnLoadFinish();
        ADD_FAILURE() << "OnLoadFinish outside Initialized";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "OnLoadFinish PanelState must be PanelState.Initialized");
    }
    // With the destroy flag set, the batch still leaves Initializing but stops at Initialized and
    // logs the panel's name, without showing it.
    p->WaitForBatch(true);
    p->batchComplete();
    EXPECT_EQ(p->state(), PanelState::Initialized);
    EXPECT_TRUE(log.Contains("panel maybe destroyed, name, Counting"));
    p->WaitForBatch(false);
    p->batchComplete();
    EXPECT_EQ(p->state(), PanelState::OnShow);
    p->batchComplete();  // only from Initializing
    EXPECT_EQ(p->state(), PanelState::OnShow);
}

TEST_F(PanelTest, ADestroyedPanelIsReplacedAndNeverDropsItsReplacement) {
    BasePanel* first = PanelMgr::instance().ShowPanelForLua(5, "TestPanel");
    first->Destroy();
    // The entry is looked up only after a frame, when the destruction has taken effect. The first
    // pointer must not be used from here on.
    frames.Step();
    EXPECT_FALSE(PanelMgr::instance().hasEntry(5));
    BasePanel* second = PanelMgr::instance().ShowPanelForLua(5, "TestPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsOnShow());

    // A panel that loses its id to another and is then destroyed leaves the
    // newer entry alone.
    engine::SceneObject* go = PanelMgr::CreateEmptyPanel(gamePanel, "Newer", false);
    BasePanel* newer = go->AddComponent<BasePanel>();  // enters itself under -1
    // Overwrites the entry for 5 while second still carries that id. When second goes away,
    // removal by id alone would drop newer, so the entry has to be matched against the panel
    // itself.
    PanelMgr::instance().addPanel(5, newer);
    second->Destroy();
    frames.Step();
    EXPECT_EQ(PanelMgr::instance().getPanel(5), newer);

    PanelMgr::instance().removePanel(5);
    EXPECT_EQ(PanelMgr::instance().getPanel(5), nullptr);
    // An id that was never registered is tolerated: hidePanel returns null and ActivePanel does
    // nothing.
    EXPECT_EQ(PanelMgr::instance().hidePanel(99, true), nullptr);
    PanelMgr::instance().ActivePanel(99, false);
    // Without a parent no object is made, and the caller gets null.
    EXPECT_EQ(PanelMgr::CreateEmptyPanel(nullptr, "X", false), nullptr);
}

TEST_F(PanelTest, TheThreeHideAllOperationsSkipWhatTheyShould) {
    frames.SetDt(0.1f);
    // The four panels share a module but have different ids, so each is a panel of its own.
    auto make = [&](int id) { return PanelMgr::instance().ShowPanelForLua(id, "TestPanel"); };
    BasePanel* shown = make(1);
    BasePanel* marked = make(2);
    marked->SetPanelActive(false);
    BasePanel* parked = make(3);
    parked->Hide(false);
    // Runs past the two second delay, so that parked is in DieAway with an inactive object, the
    // combination the last check depends on.
    frames.StepSeconds(2.1f);  // parked and now inactive
    BasePanel* empty = make(4);
    empty->Hide(true);

    // Switches the object of the shown panel without touching its state. The panel marked hidden
    // is passed over, so its object stays active.
    PanelMgr::instance().SetAllActivePanel(false);
    EXPECT_FALSE(shown->sceneObject()->activeSelf());
    EXPECT_TRUE(marked->sceneObject()->activeSelf());
    EXPECT_EQ(shown->state(), PanelState::OnShow);
    PanelMgr::instance().SetAllActivePanel(true);

    // Only the panel in OnShow is taken down; the marked and the parked one keep their states.
    PanelMgr::instance().HideAllShowingPanel();
    EXPECT_EQ(shown->state(), PanelState::Empty);
    EXPECT_EQ(marked->state(), PanelState::Hide);
    EXPECT_EQ(parked->state(), PanelState::DieAway);

    // Reaches further than the call before it: a panel qualifies by an active object or by being
    // parked, which covers both of the remaining ones.
    PanelMgr::instance().hideAllPanel();
    EXPECT_EQ(marked->state(), PanelState::Empty);  // its object is active
    EXPECT_EQ(parked->state(), PanelState::Empty);  // parked, though inactive
}

TEST_F(PanelTest, AHookThatRaisesIsLoggedWithModuleAndHookAndTheSequenceGoesOn) {
    // RegistEvent comes first in the show sequence, so an error there would prevent OnShow and the
    // show event if it were not caught for each hook. The module also has no OnHide or
    // UnRegistEvent.
    lua().DoString(R"lua(
        BadPanel = {}
        function BadPanel.RegistEvent() error("no events today") end
        function BadPanel.OnShow() record("OnShow") end
    )lua");
    BasePanel* p = PanelMgr::instance().ShowPanelForLua(6, "BadPanel");
    EXPECT_TRUE(p->IsOnShow());
    EXPECT_TRUE(log.Contains("BadPanel.RegistEvent failed"));
    EXPECT_TRUE(log.Contains("no events today"));
    // Taken once into a local, because Take empties the list and two entries are searched for.
    auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "OnShow"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "ON_BASE_PANEL_SHOW(true,6)"), got.end());
}

TEST_F(PanelTest, TheRegisteredMembersWorkFromLua) {
    // A failing assert ends the chunk, and record("done") is its last statement, so finding that
    // entry shows that each step was reached. The two reads of nextUnusedDepth in one expression
    // give -1 and then 0, since Lua evaluates the operands of and from left to right. The pcall
    // line expects a string id to raise an error. A full hide leaves isDestroy false, while
    // Destroy sets it.
    lua().DoString(R"lua(
        local mgr = PanelMgr.instance
        local p = mgr:ShowPanelForLua(7, "TestPanel")
        assert(p:IsOnShow() and p.state == PanelState.OnShow and p:GetPanelID() == 7)
        assert(mgr:getPanel(7) == p)
        assert(p.nextUnusedDepth == -1 and p.nextUnusedDepth == 0)
        local heard
        p:Regist("LUA_PANEL_EVENT", function(a) heard = a end)
        p:DispatchEvent("LUA_PANEL_EVENT", 42)
        assert(heard == 42)
        mgr:hidePanel(7, false)
        assert(p.state == PanelState.DieAway)
        p:ReBirth()
        assert(p:IsOnShow())
        assert(not pcall(function() mgr:ShowPanelForLua("seven", "TestPanel") end))
        p:Hide(true)
        assert(p.state == PanelState.Empty and not p.isDestroy)
        local made = PanelMgr.CreateEmptyPanel(gamePanel, "Child", true)
        assert(nameOf(made) == "Child")
        p:Destroy()
        assert(p.isDestroy)
        record("done")
    )lua");
    // Searched for instead of compared as a whole list, because the hooks and events of the panel
    // are recorded there as well.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "done"), recorded.end());
}

}  // namespace
}  // namespace client::paneltest
