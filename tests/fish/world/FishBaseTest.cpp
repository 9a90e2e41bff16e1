// The fish unit base and the manager base: the controllers' call order,
// the behaviour tree and its variables, hips, the label anchor, the screen
// queries and the tree events to one or all fish.
#include <algorithm>

#include "FishWorldFixture.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/SceneObject.h"
#include "fish/controllers/ZQMonsterAniCtrler.h"
#include "fish/controllers/ZQMonsterAudioCtrler.h"
#include "fish/controllers/ZQMonsterColliderCtrler.h"
#include "fish/controllers/ZQMonsterMaterialCtrler.h"
#include "fish/paths/PathEventShared.h"
#include "fish/world/CtrlerEventHolder.h"
#include "fish/world/MonsterRunner.h"

namespace client::fishtest {
namespace {

using ZQSystem::ZQMonsterUnit;

// Controllers that write their calls to one log.
struct Calls {
    // All probes of a unit write to this one list, so the order between different controllers can
    // be checked, not just the calls of each.
    std::vector<std::string> log;
    void Add(const std::string& s) { log.push_back(s); }
};
// Init runs the real one and then records whether the move switch is there afterwards. The other
// overrides only write their name, so the real animation work stays out of the test.
class AniProbe : public ZQSystem::ZQMonsterAniCtrler {
public:
    explicit AniProbe(Calls& c) : c_(c) {}
    void Init(engine::Transform* root, ZQMonsterUnit* unit) override {
        ZQMonsterAniCtrler::Init(root, unit);
        c_.Add(std::string("ani.Init") + (moveSwitch() ? "+switch" : ""));
    }
    void Enable() override { c_.Add("ani.Enable"); }
    void Disable() override { c_.Add("ani.Disable"); }
    void RegistEvent() override { c_.Add("ani.Regist"); }
    void UnregistEvent() override { c_.Add("ani.Unregist"); }
    void Update() override { c_.Add("ani.Update"); }

private:
    Calls& c_;
};
// Runs the real Init and logs the rest. It does not override Update, so a collider update would
// leave no trace in the log.
class ColliderProbe : public ZQSystem::ZQMonsterColliderCtrler {
public:
    explicit ColliderProbe(Calls& c) : c_(c) {}
    void Init(engine::Transform* root, ZQMonsterUnit* unit) override {
        ZQMonsterColliderCtrler::Init(root, unit);
        c_.Add("collider.Init");
    }
    void Enable() override { c_.Add("collider.Enable"); }
    void Disable() override { c_.Add("collider.Disable"); }
    void RegistEvent() override { c_.Add("collider.Regist"); }
    void UnregistEvent() override { c_.Add("collider.Unregist"); }

private:
    Calls& c_;
};
// Init and Update are not overridden, which is why no audio entry for either appears in the
// expected lists.
class AudioProbe : public ZQSystem::ZQMonsterAudioCtrler {
public:
    AudioProbe(Calls& c, ZQSystem::IMonsterEventOwner* owner) : ZQMonsterAudioCtrler(owner), c_(c) {}
    void Enable() override { c_.Add("audio.Enable"); }
    void Disable() override { c_.Add("audio.Disable"); }
    void RegistEvent() override { c_.Add("audio.Regist"); }
    void UnregistEvent() override { c_.Add("audio.Unregist"); }

private:
    Calls& c_;
};
// Unlike the animation and collider probes it does not run the base Init, so the real material
// setup never happens.
class MaterialProbe : public ZQSystem::ZQMonsterMaterialCtrler {
public:
    explicit MaterialProbe(Calls& c) : c_(c) {}
    void Init(engine::Transform* root, ZQMonsterUnit* unit) override { c_.Add("material.Init"); }
    void Enable() override { c_.Add("material.Enable"); }
    void Disable() override { c_.Add("material.Disable"); }
    void RegistEvent() override { c_.Add("material.Regist"); }
    void UnregistEvent() override { c_.Add("material.Unregist"); }
    void Update() override { c_.Add("material.Update"); }

private:
    Calls& c_;
};
// Fills four controller slots in the constructor, before InitCtrler uses them. The movement
// controller is not replaced, so its real handlers show up on the unit's bus. The probes hold a
// reference to the Calls object, which must outlive the unit.
class ProbeUnit : public ZQMonsterUnit {
public:
    explicit ProbeUnit(Calls& c) {
        aniCtrler_ = std::make_unique<AniProbe>(c);
        colliderCtrler_ = std::make_unique<ColliderProbe>(c);
        audioCtrler_ = std::make_unique<AudioProbe>(c, this);
        materialCtrler_ = std::make_unique<MaterialProbe>(c);
    }
};

// A fish object as the manager builds one: the model under two wrappers.
engine::SceneObject* FishObject(const std::vector<std::string>& childNames) {
    auto* outer = engine::SceneObject::Create("fish");
    auto* middle = engine::SceneObject::Create("fish", outer);
    auto* model = engine::SceneObject::Create("fish", middle);
    engine::SceneObject* parent = model;
    // Each name becomes a child of the model, except "Deep", which goes under the object made just
    // before it. For "hips", "Hips", "Deep" the first two are siblings and "Deep" lies below
    // "Hips".
    for (const auto& n : childNames) parent = engine::SceneObject::Create(n, n == "Deep" ? parent : model);
    return outer;
}

using FishBaseTest = FishWorldTest;

TEST_F(FishBaseTest, ControllersAreCalledInTheirOrderAndHandlersRegisterOnce) {
    Calls c;
    ProbeUnit unit(c);
    unit.SetMonsterGo(FishObject({}), nullptr);
    unit.InitCtrler();
    EXPECT_EQ(c.log, (std::vector<std::string>{"collider.Init", "ani.Init+switch", "material.Init"}));
    ASSERT_NE(unit.gameObject()->GetComponent<MonsterRunner>(), nullptr);
    // The runner component is the link from the scene object back to its unit.
    EXPECT_EQ(unit.gameObject()->GetComponent<MonsterRunner>()->monster, &unit);
    ASSERT_NE(unit.bhvTree(), nullptr);
    // The tree must not start merely by being enabled: it has nothing to run until SetAI gives it
    // a tree.
    EXPECT_FALSE(unit.bhvTree()->startWhenEnabled);
    EXPECT_TRUE(unit.bhvTree()->restartWhenComplete);

    c.log.clear();
    unit.Enable();
    unit.Enable();  // again, without a Disable: the handlers stay registered once
    // The first Enable turns on all controllers and only then registers their handlers. The second
    // repeats the four Enable calls but registers nothing, so the list ends without a second round
    // of Regist.
    EXPECT_EQ(c.log,
              (std::vector<std::string>{"collider.Enable", "ani.Enable", "audio.Enable", "material.Enable",
                                        "ani.Regist", "audio.Regist", "material.Regist", "collider.Regist",
                                        "collider.Enable", "ani.Enable", "audio.Enable", "material.Enable"}));
    // Two registrations would make the fish react twice to one event, so the count must be 1 after
    // two Enables.
    EXPECT_EQ(unit.ctrlerBus().HandlerCount("ON_FISH_DIE"), 1u);  // the movement's

    c.log.clear();
    unit.Update();
    EXPECT_EQ(c.log, (std::vector<std::string>{"ani.Update", "material.Update"}));

    c.log.clear();
    unit.Disable();
    // Disable mirrors Enable: all controllers are turned off first, then their handlers are
    // removed in the order they were added. One Disable is enough after two Enables.
    EXPECT_EQ(c.log, (std::vector<std::string>{"collider.Disable", "ani.Disable", "audio.Disable",
                                               "material.Disable", "ani.Unregist", "audio.Unregist",
                                               "material.Unregist", "collider.Unregist"}));
    EXPECT_FALSE(unit.ctrlerBus().HasEvent("ON_FISH_DIE"));
    EXPECT_FALSE(unit.bhvTree()->enabled());
}

// The unit's tree component stays the same throughout; SetAI only changes which external tree it
// runs and fills the variables that the tree's tasks read.
TEST_F(FishBaseTest, TheTreeComesFromTheCacheWithItsVariablesAndAnUnknownOneIsRefused) {
    Calls c;
    ProbeUnit unit(c);
    unit.SetMonsterGo(FishObject({"hips", "Hips", "Deep"}), nullptr);
    unit.InitCtrler();
    // "Hips" wins over an earlier "hips".
    ASSERT_NE(unit.hips(), nullptr);
    EXPECT_EQ(unit.hips()->name(), "Hips");

    engine::BehaviorTree* tree = unit.bhvTree();
    ASSERT_TRUE(unit.SetAI("fish_common", 100));
    EXPECT_TRUE(tree->enabled());
    EXPECT_EQ(tree->externalTree()->name(), "fish_common");
    // The guid is stored as text, so a task that reads it as a number would not find it.
    EXPECT_EQ(*tree->variables().GetValue<std::string>("FISH_GUID"), "100");
    EXPECT_EQ(tree->variables().GetValue<engine::Ref<engine::Object>>("HIPS")->Get(), unit.hips());
    EXPECT_TRUE(tree->isRunning());

    // The name is looked up before anything is changed. A failed call therefore returns false and
    // leaves the fish with the tree it had.
    EXPECT_FALSE(unit.SetAI("no_such_tree", 100));
    EXPECT_TRUE(log.Contains("can not find ai file, name: no_such_tree"));
    EXPECT_EQ(tree->externalTree()->name(), "fish_common");  // left as it was
    EXPECT_TRUE(unit.SetAI("", 100));
    EXPECT_FALSE(tree->enabled());
    // Path events and their names ride in the tree's variables too.
    tree->variables().Put(SharedPathEventName("name", PathEventName::ChangeSpeed));
    tree->variables().Put(
        SharedPathEventData("event", Event(R"([{"eventName":"PlayAni","animName":"swim"}])")));
    // A variable comes back only under the type it was stored with, so each of the three kinds is
    // read through its own C++ type.
    tree->variables().Put(SharedList("list", {Value(1), Value("two")}));
    EXPECT_EQ(*tree->variables().GetValue<PathEventName>("name"), PathEventName::ChangeSpeed);
    EXPECT_EQ((*tree->variables().GetValue<PathEventPtr>("event"))->As<PlayAniEvent>()->animName, "swim");
    EXPECT_EQ(tree->variables().GetValue<std::vector<Value>>("list")->size(), 2u);

    // Lower-case hips serve when there is no "Hips"; neither: none.
    ProbeUnit other(c);
    other.SetMonsterGo(FishObject({"hips"}), nullptr);
    EXPECT_EQ(other.hips()->name(), "hips");
    // Setting a new model searches again, so the hips of the previous model must not linger when
    // the new one has none.
    other.SetMonsterGo(FishObject({"Tail"}), nullptr);
    EXPECT_EQ(other.hips(), nullptr);
    EXPECT_TRUE(other.SetPath("anything"));  // the base takes any path
}

TEST_F(FishBaseTest, TheLabelAnchorIsMadeOnceAndFollowsTheHips) {
    Calls c;
    ProbeUnit unit(c);
    unit.SetMonsterGo(FishObject({"Hips"}), nullptr);
    unit.InitCtrler();
    auto* labels = engine::SceneObject::Create("labels");
    unit.CreateUiRoot(&labels->transform());
    // The raw pointer is kept to show that the second CreateUiRoot returns to the same anchor and
    // does not build another.
    engine::Transform* anchor = unit.uiRoot();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->name(), "uiRoot");
    EXPECT_EQ(anchor->parent(), &labels->transform());
    // The tree gets the same transform as the unit, so its tasks can place things at the label
    // without asking the unit.
    EXPECT_EQ(unit.bhvTree()->variables().GetValue<engine::Ref<engine::Object>>("UI_ROOT")->Get(), anchor);
    unit.CreateUiRoot(&labels->transform());
    EXPECT_EQ(unit.uiRoot(), anchor);

    // Moving the hips alone does not move the anchor, which is not their child; Update copies the
    // position across each frame.
    unit.hips()->SetPosition({30, 40, 0});
    unit.Update();
    EXPECT_NEAR(anchor->position().x, 30, 1e-3f);
    EXPECT_NEAR(anchor->position().y, 40, 1e-3f);
    unit.Disable();
    // Disable drops the anchor, so a fish that is used again has to have CreateUiRoot called for
    // it anew.
    EXPECT_EQ(unit.uiRoot(), nullptr);
}

TEST_F(FishBaseTest, ScreenQueriesUseTheFishCameraWithInclusiveBoundsAndAStrictCentre) {
    Row(501, 201, 53);
    std::vector<MonsterUnit*> units;
    // The guids are 100, 105, 110 and 115. The later checks rely on the manager's table giving the
    // fish back in this order.
    for (int g = 0; g < 4; ++g) units.push_back(Create(100 + 5 * g, 501));
    PlaceAt(units[0], 1, 1);        // on the corner: in screen
    PlaceAt(units[1], 0.8f, 0.5f);  // in screen, not in the centre box
    PlaceAt(units[2], 0.5f, 0.5f);  // centred
    PlaceAt(units[3], 1.01f, 0.5f);
    EXPECT_TRUE(units[0]->isInScreen());
    EXPECT_FALSE(units[3]->isInScreen());
    // The corner, the off-centre and the centred fish count; the one at 1.01 lies just past the
    // right edge.
    EXPECT_EQ(mgr().GetMonsterCountInScreen(), 3);
    EXPECT_EQ(mgr().GetAllMonsterInScreen(), (std::vector<MonsterUnit*>{units[0], units[1], units[2]}));
    EXPECT_EQ(mgr().GetOneMonsterInScreen(), units[0]);
    units[0]->gameObject()->SetActive(false);  // inactive: in screen, not visible
    // The count looks at position only, while GetOneMonsterInScreen also wants an active object
    // and so moves on to the next fish.
    EXPECT_EQ(mgr().GetMonsterCountInScreen(), 3);
    EXPECT_EQ(mgr().GetOneMonsterInScreen(), units[1]);

    // The random pick tries the drawn index only.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // Two generators with the same seed give the same numbers, so the probe foretells the
        // index that the manager will draw from its own.
        engine::RandomGenerator probe(seed), draw(seed);
        const int index = probe.Range(0, 4);
        mgr().SetRandom(&draw);
        // Only units[2] can be returned: units[0] is inactive, units[1] is outside the centre box
        // and units[3] is off the screen. A draw that hits one of those gives null, with no second
        // try.
        EXPECT_EQ(mgr().GetRandomOneMonsterInScreen(), index == 2 ? units[2] : nullptr) << seed;
    }
    // The manager keeps the address of a generator that lived only inside the loop, so it must be
    // detached before anything draws again.
    mgr().SetRandom(nullptr);
}

// The fish of group 5 plays the boss here and the one of group 1 the small fish. Each qualifying
// fish takes a draw of its own in table order, so the meaning of a case's numbers depends on which
// fish was created first.
TEST_F(FishBaseTest, BossPriorityFollowsEachQualifyingFishsOwnDraw) {
    Row(503, 201, 53).group_id = 5;
    ArcadeMonsterCfg::instance().GetMonsterCfgById(503)->random_audio = "boss";
    Row(504, 201, 53).group_id = 1;
    ArcadeMonsterCfg::instance().GetMonsterCfgById(504)->random_audio = "small";
    struct Case {
        bool bossFirst;
        std::vector<int> draws;
        std::string expected;
    };
    // A boss draw of 59 wins and one of 60 does not. With the boss at 60, a small draw of 49 gives
    // "small", while 50 leaves the answer at "boss", the first fish in that case. In the last case
    // both draws are low and the boss still wins.
    for (const Case& c :
         {Case{false, {0, 59}, "boss"}, Case{false, {0, 60}, "small"}, Case{true, {60, 49}, "small"},
          Case{true, {60, 50}, "boss"}, Case{true, {59, 0}, "boss"}}) {
        // The frame lets the cleared objects go before guids 100 and 105 are used again.
        mgr().ClearAllMonster();
        Frame();
        PlaceAt(Create(100, c.bossFirst ? 503 : 504), 0.5f, 0.5f);
        PlaceAt(Create(105, c.bossFirst ? 504 : 503), 0.4f, 0.4f);
        size_t next = 0;
        // The draws are handed out in order, and at() throws on a third one, so a surplus draw
        // fails the test instead of passing unseen.
        mgr().audioDraw = [&] { return c.draws.at(next++); };
        EXPECT_EQ(mgr().GetOneRandomAudioMonsterInScreenBossPriority(), c.expected)
            << c.bossFirst << " " << c.draws[0] << "/" << c.draws[1];
        // The plain query ignores the group and returns the sound of the first fish in the table
        // that qualifies. It takes no draw: in the first case both numbers are already used up.
        EXPECT_EQ(mgr().GetOneRandomAudioMonsterInScreen(), c.bossFirst ? "boss" : "small");
    }
    // Off the centre no fish qualifies.
    mgr().WalkMonsterDic([&](ZQMonsterUnit* u) { PlaceAt(u, 0.8f, 0.5f); });
    EXPECT_EQ(mgr().GetOneRandomAudioMonsterInScreenBossPriority(), "");
    // The hook refers to variables of the loop above, so it is removed before the manager is used
    // any further.
    mgr().audioDraw = nullptr;
    EXPECT_EQ(mgr().GetOneRandomAudioMonsterInScreen(), "");
}

// A handler may remove fish while the manager is still walking its table, so the walk must survive
// the change and must skip a fish that left before its turn.
TEST_F(FishBaseTest, TreeEventsReachOneOrAllFishWhileTheWalkChangesTheTable) {
    Row(501, 201, 53);
    std::vector<MonsterUnit*> units{Create(100, 501), Create(105, 501), Create(110, 501)};
    std::vector<std::int64_t> heard;
    for (MonsterUnit* u : units)
        u->RegisterEvent("HELLO", {this, "hello", [&heard, u](const Value& v) {
                                       heard.push_back(u->guid);
                                       // The first fish to hear it sends the last one away.
                                       if (u->guid == 100) mgr().RemoveDirect(110);
                                   }});
    mgr().SendEvent2Bt(999, "HELLO", 1);  // unknown: nothing
    // Only the fish with that guid hears the event; 100 stays silent, so nothing is removed yet.
    mgr().SendEvent2Bt(105, "HELLO", 1);
    EXPECT_EQ(heard, (std::vector<std::int64_t>{105}));
    heard.clear();
    mgr().SendEvent2AllBt("HELLO", 1);
    // Fish 100 hears it first and removes 110, which is then not called although it was in the
    // table when the walk began.
    EXPECT_EQ(heard, (std::vector<std::int64_t>{100, 105}));
    EXPECT_EQ(mgr().GetMonsterCount(), 2);
    // The handler was registered for one value, and an event sent without values does not match
    // it, so the count stays at 2.
    mgr().SendEvent2AllBt("HELLO");  // no handler of no values
    EXPECT_EQ(heard.size(), 2u);
}

// Destroying an object takes effect only at the next frame. The test uses that gap: straight after
// the clear the units can still be read and must already be quiet, and after the frame they must
// be gone.
TEST_F(FishBaseTest, ClearingTheTableDisablesTheFishFirstAndOnlyHandlesAreLeft) {
    Row(501, 201, 53);
    MonsterUnit* live = Create(100, 501);
    MonsterUnit* parked = Create(105, 501);
    // RemoveDirect takes this fish off the table into the pool, so the clear meets one fish in use
    // and one parked.
    mgr().RemoveDirect(105);
    engine::Ref<ZQMonsterUnit> liveRef(live), parkedRef(parked);
    engine::Transform* oldRoot = mgr().monsterRoot();
    mgr().ClearAllMonster();
    // Quiet before their objects go: no handler of theirs is left.
    EXPECT_EQ(live->monsterState, MonsterState::Dead);
    EXPECT_FALSE(live->ctrlerBus().HasEvent("ON_FISH_DIE"));
    EXPECT_EQ(mgr().GetMonsterCount(), 0);
    EXPECT_EQ(mgr().colliderNodeCount(), 0u);
    // The whole root is marked for destruction, which takes the fish objects beneath it as well.
    EXPECT_TRUE(oldRoot->sceneObject()->isDestroyPending());
    Frame();
    // The units went with their objects; the pool holds only handles.
    EXPECT_FALSE(liveRef);
    EXPECT_FALSE(parkedRef);
    // The pool still counts the parked fish, though its object is gone. An entry is thus no
    // promise of a living fish, and whoever takes one out has to check it.
    EXPECT_EQ(mgr().pool().Count(201), 1u);
    MonsterUnit* fresh = Create(110, 501);
    ASSERT_NE(fresh, nullptr);
    // Create used up the dead entry and still delivered a working fish under a newly made root.
    EXPECT_EQ(mgr().pool().Count(201), 0u);
    EXPECT_NE(mgr().monsterRoot(), nullptr);
    EXPECT_EQ(fresh->selfTrans()->parent(), mgr().monsterRoot());
    // The label root is made on first read: clearing made and dropped one.
    EXPECT_FALSE(log.Contains("AdjustPanelLayer Error"));
}

}  // namespace
}  // namespace client::fishtest

// A holder's bus is its own: its events reach neither the game's dispatcher
// nor another holder.
TEST(CtrlerEventHolder, EachHolderHasItsOwnBus) {
    // The same event name goes onto three buses, each with its own counter, so an event that
    // strayed would show up in the wrong one.
    client::CtrlerEventHolder a, b;
    int onA = 0, onB = 0, onGame = 0;
    a.dispatcher().Regist("E", client::MyEventHandler::Lambda(&onA, "a", [&](const engine::ValueList&) { ++onA; }));
    b.dispatcher().Regist("E", client::MyEventHandler::Lambda(&onB, "b", [&](const engine::ValueList&) { ++onB; }));
    // This handler is kept in a variable because the same one is needed again to unregister it.
    auto game = client::MyEventHandler::Lambda(&onGame, "game", [&](const engine::ValueList&) { ++onGame; });
    client::EventDispatcher::instance().Regist("E", game);
    a.dispatcher().DispatchEvent("E");
    // The game's dispatcher outlives the test and the handler refers to a local counter, so it
    // must not stay registered.
    client::EventDispatcher::instance().UnRegist("E", game);
    EXPECT_EQ(onA, 1);
    EXPECT_EQ(onB, 0);
    EXPECT_EQ(onGame, 0);
    // The accessor must hand out the same bus each time; a new one per call would lose the
    // handlers registered before.
    EXPECT_EQ(&a.dispatcher(), &a.dispatcher());
}
