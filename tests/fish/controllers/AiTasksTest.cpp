// The fish's behaviour-tree tasks ticked on real fish of the sample's
// models with test scripts: the AI cache and refused trees, the events the
// tasks send and wait for, the script conditions, the timers, the moves and
// the particles and labels they place.
#include "../world/FishWorldFixture.h"
#include "effects/particles/ParticleManager.h"
#include "engine/bt/TreeAsset.h"
#include "engine/script/LuaState.h"
#include "fish/FishRegistration.h"
#include "fish/controllers/ArcadeMonsterAniCtrler.h"
#include "fish/controllers/MonsterAiTasks.h"
#include "fish/controllers/MonsterEventNames.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/ServerClock.h"
#include "foundation/util/FindUtil.h"
#include "foundation/util/LuaCallHelper.h"

namespace client::fishtest {
namespace {

using engine::TaskStatus;

// Tests run trees written as JSON text on real fish. FishWith puts the text in the AI cache,
// points config row 1 at it and creates the fish; the test then steps frames and reads the status
// of the tree. Script calls land in the Lua table T, which serves both as input (hour, interval,
// answer) and as record (calls, seen).
class AiTasksTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // The tasks find Lua through this global pointer, so it has to be set before the first
        // tick of a tree.
        LuaCallHelper::SetState(&lua);
        // Record keeps the argument count from select('#') because a nil argument leaves a hole in
        // the table, and the length operator is not reliable on a table with holes.
        lua.DoString(R"(
            calls = {}
            T = { hour = 15, interval = 0, answer = nil }
            function T.Record(...) calls[#calls + 1] = { n = select('#', ...), ... } end
            function T.Answer(v) T.seen = v; return T.answer end
            function T.Nothing() end
            function T.Throw() error("boom") end
            LuaUtil = { GetDayTime = function() return T.hour end }
            FishPoolMainLogic = { GetEnterInterval = function() return T.interval end }
            BossBuffMgr = { OnFireSkill = T.Record }
        )");
        // Maps the idle, hit and death roles to clips of the model; the tasks below name the clips
        // themselves, such as "turn" or "swim".
        Row(1, 201, 53).anim_cfg = JsonPathHelper::Parse(R"({"idle":"swim","hited":"hit","dead":"die"})");
    }
    void TearDown() override {
        // Cleared while the lua member is still alive, so that nothing reaches a destroyed state
        // through the global pointer.
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    // A fish of kind 1 running the tree of that asset text.
    MonsterUnit* FishWith(const std::string& tree, std::int32_t guid = 100) {
        // Each call stores its tree under the same name, so a fish gets the text passed last. This
        // must happen before Create, which looks the tree up through the ai field of the row. A
        // text that fails to parse is reported with the reader's own message.
        std::string error;
        auto external = engine::TreeAsset::Read("test_tree", tree, &error);
        EXPECT_TRUE(external) << error;
        MonsterAiCache::instance().Put("test_tree", external);
        ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->ai = "test_tree";
        return Create(guid, 1);
    }
    // A tree of one task with those fields under a Repeater that runs it once.
    static std::string One(const std::string& task, const std::string& fields, const std::string& vars = "{}") {
        // The task is written as the root node itself, so the status of the tree is the status of
        // the task. One("FpTimer", {"timeThreshold": 15}) gives {"variables": {}, "root": {"task":
        // "FpTimer", "fields": {"timeThreshold": 15}}}. Fields and vars are pasted in unchanged
        // and must already be JSON objects.
        return R"({"variables": )" + vars + R"(, "root": {"task": ")" + task + R"(", "fields": )" + fields + "}}";
    }
    static TaskStatus Status(MonsterUnit* u) { return u->bhvTree()->status(); }
    engine::LuaState lua;
};

TEST_F(AiTasksTest, TheCacheReadsATreeOnceAndRefusedTreesPoolTheFishWithOneLine) {
    MonsterAiCache& cache = MonsterAiCache::instance();
    ASSERT_TRUE(cache.GetExternalTree("fish_common"));
    ASSERT_TRUE(cache.GetExternalTree("fish_common"));
    // Two requests but one load: the second was answered from the cache.
    EXPECT_EQ(cache.loads(), 1);
    for (const char* sample : {"fish_king", "fish_special", "boss_dragon"}) EXPECT_TRUE(cache.GetExternalTree(sample));

    // A tree that comes refused: the fish is parked, the line logged once.
    std::string error;
    EXPECT_FALSE(engine::TreeAsset::Read("bad", R"({"root": {"task": "PlayAnimation", "fields": {"animName": 3}}})",
                                         &error));
    // The message names the tree, the path of the node, the field, the kind of value it takes and
    // the value it got, which is enough to find the spot in a large asset.
    EXPECT_EQ(error, "Tree asset \"bad\": root: field \"animName\" takes a text, not 3");
    ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->ai = "no_such_tree";
    EXPECT_EQ(Create(100, 1), nullptr);
    EXPECT_EQ(Create(101, 1), nullptr);
    EXPECT_EQ(log.Count("can not find ai file, name: no_such_tree"), 1u);
    // A refused creation must leave no entry behind under its guid.
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);

    // A pooled fish's next life runs a fresh copy of its tree.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->ai = "fish_common";
    lua.DoString("FishAi = { OnTreeStart = function(guid) T.started = guid end }");
    MonsterUnit* first = Create(102, 1);
    Frame();
    EXPECT_EQ(lua.GetGlobal("T.started").AsString(), "102");
    mgr().RemoveMonster(102);
    MonsterUnit* again = Create(103, 1);
    // The check on the pointer comes first, because only a reused unit makes the "103" below prove
    // that the tree variables were renewed and not carried over from fish 102.
    ASSERT_EQ(again, first);
    Frame();
    EXPECT_EQ(lua.GetGlobal("T.started").AsString(), "103");
    EXPECT_TRUE(again->bhvTree()->isRunning());
    EXPECT_EQ(*again->bhvTree()->variables().GetValue<std::string>("FISH_GUID"), "103");
}

TEST_F(AiTasksTest, AnimationTasksDriveTheClipsAndHearTheirEnd) {
    // The sequence goes on past PlayAnimation as soon as the clip has started, then stays Running
    // in OnAnimationFinish until the end event arrives. The final Wait keeps the tree from
    // completing at once, so the speed set by UpdateAnimState can be read before the restart.
    MonsterUnit* u = FishWith(R"({"variables": {"DONE": "String"}, "root": {"task": "Sequence", "children": [
        {"task": "PlayAnimation", "fields": {"animName": "turn", "canInterrupt": false}},
        {"task": "OnAnimationFinish", "fields": {"animationName": "", "storedValue1": {"var": "DONE"}}},
        {"task": "UpdateAnimState", "fields": {"playSpeed": 2, "canInterrupt": true}},
        {"task": "Wait", "fields": {"waitTime": 0.5}}]}})");
    auto* ani = dynamic_cast<ArcadeMonsterAniCtrler*>(u->GetMonsterAniCtrler());
    Frame();
    EXPECT_EQ(ani->currentClipName(), "turn");
    EXPECT_FALSE(ani->interruptible());
    EXPECT_EQ(Status(u), TaskStatus::Running);
    // 42 frames of 0.02 s are 0.84 s, just past the 0.8 s of "turn".
    Frame(42);  // any clip that finishes will do
    EXPECT_EQ(*u->bhvTree()->variables().GetValue<std::string>("DONE"), "turn");
    EXPECT_FLOAT_EQ(ani->speed(), 2.0f);
    EXPECT_TRUE(log.Contains("UpdateAnimState playSpeed: 2, canInterrupt: True"));

    // The tree restarts when it completes: the handler still hears, and the
    // clip plays again.
    Frame(26);
    EXPECT_EQ(ani->currentClipName(), "turn");
    // Exactly one handler: the restart neither dropped the registration nor added a second one.
    EXPECT_EQ(u->bhvTree()->EventHandlerCount("ON_ANIMATION_FINISH"), 1u);
}

TEST_F(AiTasksTest, ReachPointsAndPathStartsAreHeardByTheirValues) {
    // The inverter turns "started on path 53" into a failure and every other path into a success.
    // A start on 53 therefore fails the whole parallel, while after any other start the result
    // depends on the reach point alone.
    MonsterUnit* u = FishWith(R"({"variables": {"AT": "Any"}, "root": {"task": "Parallel", "children": [
        {"task": "OnReachPoint", "fields": {"pathPoint": 3, "storedValue1": {"var": "AT"}}},
        {"task": "Inverter", "children": [{"task": "IsMonsterStartPath", "fields": {"pathID": 53}}]}]}})");
    // The event is wrapped as its base type PathEventData and must be unwrapped as that same type,
    // then narrowed with As, as the last check of this test does.
    auto reach = [](int value) {
        auto e = std::make_shared<ReachPointEvent>();
        e->eventName = "OnReachPoint";
        e->pointValue = value;
        return Value::Native<PathEventData>(e);
    };
    u->SendEvent("ON_MOVEMENT_START", Value(53));
    u->SendEvent("OnReachPoint", reach(2));
    Frame();
    EXPECT_EQ(Status(u), TaskStatus::Failure);  // started on 53: the inverter fails the parallel
    // With path 7 the condition fails and the inverter succeeds, which leaves the parallel waiting
    // for the other child.
    u->SendEvent("ON_MOVEMENT_START", Value(7));
    Frame();
    EXPECT_EQ(Status(u), TaskStatus::Running);  // still waiting for point 3
    u->SendEvent("OnReachPoint", reach(3));
    Frame();
    EXPECT_EQ(Status(u), TaskStatus::Success);
    // The variable is declared "Any", so it is read as a Value, and it holds the whole event
    // object instead of just the point number.
    const Value* at = u->bhvTree()->variables().GetValue<Value>("AT");
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->AsNative<PathEventData>()->As<ReachPointEvent>()->pointValue, 3);
}

TEST_F(AiTasksTest, ScriptConditionsReadTheHourTheIntervalAndTheFunctionsAnswer) {
    struct Case {
        const char* what;
        std::string tree;
        const char* setup;
        TaskStatus status;
    };
    // Both edges of the interval are covered: 7200 still passes and 7201 does not. For ExeLuaFun
    // the answer decides: true or no result at all is a success, false means Running, so the
    // function is asked again on a later tick, and a missing or throwing function is a failure.
    const std::vector<Case> cases = {
        {"hour 15", One("ServerTimeDistinguish", "{}"), "T.hour = 15", TaskStatus::Success},
        {"hour 16", One("ServerTimeDistinguish", "{}"), "T.hour = 16", TaskStatus::Failure},
        {"hour 7", One("ServerTimeDistinguish", "{}"), "T.hour = 7", TaskStatus::Failure},
        {"7200 s", One("EnterFishPoolInterval", "{}"), "T.interval = 7200", TaskStatus::Success},
        {"7201 s", One("EnterFishPoolInterval", "{}"), "T.interval = 7201", TaskStatus::Failure},
        {"no function", One("ExeLuaFun", R"({"luaFunName": "T.Missing"})"), "", TaskStatus::Failure},
        {"no result", One("ExeLuaFun", R"({"luaFunName": "T.Nothing"})"), "", TaskStatus::Success},
        {"true", One("ExeLuaFun", R"({"luaFunName": "T.Answer", "param1": 5})"), "T.answer = true",
         TaskStatus::Success},
        {"false", One("ExeLuaFun", R"({"luaFunName": "T.Answer", "param1": 5})"), "T.answer = false",
         TaskStatus::Running},
        {"a failing function", One("ExeLuaFun", R"({"luaFunName": "T.Throw"})"), "", TaskStatus::Failure},
    };
    std::int32_t guid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setup runs before the fish exists, so its very first tick already reads the new
        // script values. Fish of earlier cases are not removed, which is why each case takes a new
        // guid and looks only at its own unit.
        lua.DoString(c.setup);
        MonsterUnit* u = FishWith(c.tree, guid++);
        Frame();
        EXPECT_EQ(Status(u), c.status);
    }
    // The value 5 is param1, handed to the function as its argument.
    EXPECT_EQ(lua.GetGlobal("T.seen").AsInt(), 5);
    // An error raised in Lua ends as a log line and a failed task, and does not escape into the
    // tick.
    EXPECT_TRUE(log.Contains("ExeLuaFun T.Throw failed"));
}

TEST_F(AiTasksTest, TimersCountFromTheirMakingAndSpentTimeSucceedsOnce) {
    MonsterUnit* u = FishWith(One("FpTimer", R"({"timeThreshold": 15})"));
    int successes = 0, frame = 0, first = -1, second = -1;
    // The cap of 1500 frames is 30 s, a little more than the 29 s (1450 frames) that both rounds
    // need. The counter is raised only on frames that end in Success, because && skips the
    // increment otherwise.
    while (frame < 1500 && successes < 2) {
        Frame();
        ++frame;
        if (Status(u) == TaskStatus::Success && ++successes == 1) first = frame;
        if (successes == 2 && second < 0) second = frame;
    }
    // 14 s is frame 700. The tolerance of 0.03 s allows for one frame either way.
    EXPECT_NEAR(first * 0.02f, 14.0f, 0.03f);  // its count starts at 1 s
    // The second round starts from zero and takes the full 15 s, unlike the first.
    EXPECT_NEAR((second - first) * 0.02f, 15.0f, 0.03f);

    // SpentTime is measured on the server clock, not on stepped frames, so time is moved by hand.
    // The clock is set to 1000 before the fish is made, since that is where its count begins; the
    // jump to 1061 is then the time spent.
    ServerClock::SetServerTime(1000);
    MonsterUnit* spent = FishWith(One("SpentTime", R"({"timeThreshold": 1})"), 101);
    Frame();
    EXPECT_EQ(Status(spent), TaskStatus::Failure);
    ServerClock::SetServerTime(1061);
    Frame();
    EXPECT_EQ(Status(spent), TaskStatus::Success);
    Frame();
    EXPECT_EQ(Status(spent), TaskStatus::Failure);  // only once, across restarts
}

TEST_F(AiTasksTest, TheBossSkillGoesToTheScriptsWithItsSevenValues) {
    // Set on the row before the fish is created; it comes back as the last of the seven values.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->castskill_audio = "boss_skill";
    MonsterUnit* u =
        FishWith(One("BossCastSkill", R"({"skillId": 9, "offsetPos": [1, 2, 3], "startBoneName": ""})"));
    // A running path would move the fish off the position set on the next line before the skill
    // reads it.
    u->moveCtrler()->SetPaused(true);
    u->selfTrans()->SetPosition({5, 6, 7});
    Frame();
    // Copies the recorded arguments into plain fields so that they can be read from C++ by a
    // dotted name. Their order is skill id, fish position, offset, bone name, scene object, unit
    // and audio; x is 5 from the position set above and oz is 3 from offsetPos.
    lua.DoString(R"(
        local c = calls[1]
        r = { n = c.n, id = c[1], x = c[2].x, oz = c[3].z, bone = tostring(c[4]), go = c[5] ~= nil,
              unit = c[6] ~= nil, audio = c[7] })");
    // The count is still 7 although the fourth value is nil, thanks to the n kept by Record.
    EXPECT_EQ(lua.GetGlobal("r.n").AsInt(), 7);
    EXPECT_EQ(lua.GetGlobal("r.id").AsInt(), 9);
    EXPECT_FLOAT_EQ(static_cast<float>(lua.GetGlobal("r.x").AsNumber()), 5);
    EXPECT_FLOAT_EQ(static_cast<float>(lua.GetGlobal("r.oz").AsNumber()), 3);
    EXPECT_EQ(lua.GetGlobal("r.bone").AsString(), "nil");  // an empty bone name is none
    EXPECT_TRUE(lua.GetGlobal("r.go").AsBool());
    EXPECT_TRUE(lua.GetGlobal("r.unit").AsBool());
    EXPECT_EQ(lua.GetGlobal("r.audio").AsString(), "boss_skill");
}

TEST_F(AiTasksTest, IsAnimationArriveToNamesWhatIsMissing) {
    struct Case {
        std::string fields;
        TaskStatus status;
        const char* warning;
    };
    // Time 0 is reached on the first tick, while 0.99 cannot be reached in a single frame of 0.02
    // s. A null warning means that only the status is checked.
    const std::vector<Case> cases = {
        {R"({"animName": ""})", TaskStatus::Failure, "animName is null"},
        {R"({"animName": "fly"})", TaskStatus::Failure, "state is null"},
        {R"({"animName": "swim", "animationTime": 0})", TaskStatus::Success, nullptr},
        {R"({"animName": "swim", "animationTime": 0.99})", TaskStatus::Running, nullptr},
    };
    std::int32_t guid = 100;
    for (const Case& c : cases) {
        MonsterUnit* u = FishWith(One("IsAnimationArriveTo", c.fields), guid++);
        Frame();
        EXPECT_EQ(Status(u), c.status) << c.fields;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
        }
    }
    Row(2, 999, 53);  // no model, no animation
    // FishWith only touches row 1, so row 2 is pointed at the cached tree by hand. That is still
    // the last case's tree, which ran on the complete model, so the failure here comes from the
    // missing animation.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(2)->ai = "test_tree";
    MonsterUnit* bare = Create(200, 2);
    Frame();
    EXPECT_EQ(Status(bare), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains("Animation is null"));
}

TEST_F(AiTasksTest, ParticlesArePlacedOnTheBoneBesideItOrWhereTheyAreTold) {
    enum class Place { OnBone, BesideBone, AtOffset };
    struct Case {
        const char* what;
        std::string fields;
        Place place;
    };
    // Without bindToBone the effect becomes a child of the bone and offsetPos is local to it. With
    // bindToBone false it hangs under the particle root at the bone's position plus the offset.
    // When the bone is not found, offsetPos itself is the world position.
    const std::vector<Case> cases = {
        {"bound", R"({"resId": 310, "offsetPos": [0, 1, 0], "startBoneName": "Hips"})", Place::OnBone},
        {"beside the bone", R"({"resId": 310, "offsetPos": [0, 1, 0], "startBoneName": "Hips", "bindToBone": false})",
         Place::BesideBone},
        {"no bone", R"({"resId": 310, "offsetPos": [0, 1, 0], "startBoneName": "Nope"})", Place::AtOffset},
    };
    const Vector3 offset(0, 1, 0);
    std::int32_t guid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterUnit* u = FishWith(One("MonsterPlayParticle", c.fields), guid++);
        // Done after the fish is made but before it ticks, so that an effect left by an earlier
        // case is not mistaken for the one about to appear.
        ParticleManager::instance().DestroyAllParticle();
        Frame();
        engine::SceneObject* bone = u->hips()->sceneObject();
        if (c.place == Place::OnBone) {
            // New children are appended, so with two present the last one is the effect.
            ASSERT_EQ(bone->children().size(), 2u);  // its collider and the effect
            EXPECT_EQ(bone->children().back()->transform().localPosition(), offset);
            continue;
        }
        ASSERT_NE(ParticleManager::instance().root(), nullptr);
        ASSERT_FALSE(ParticleManager::instance().root()->children().empty());
        engine::SceneObject* effect = ParticleManager::instance().root()->children().back();
        const Vector3 want = c.place == Place::BesideBone ? bone->transform().position() + offset : offset;
        EXPECT_NEAR(Vector3::Distance(effect->transform().position(), want), 0, 1e-3f);
    }
    // The hips variable's node takes PlayParticle's effect.
    MonsterUnit* u = FishWith(One("PlayParticle", R"({"resId": 310, "duration": 1, "localPos": [0, 2, 0]})"), guid++);
    Frame();
    ASSERT_EQ(u->hips()->sceneObject()->children().size(), 2u);
    EXPECT_FLOAT_EQ(u->hips()->sceneObject()->children().back()->transform().localPosition().y, 2);
}

TEST_F(AiTasksTest, MovesAndTurnsTowardsTheFishsOwnPathPosition) {
    MonsterUnit* u = FishWith(One("MonsterMoveTowards",
                                  R"({"speed": 100, "arriveDistance": 4, "posID": 6, "isCancelOrientation": true})"));
    u->moveCtrler()->SetPaused(true);  // the path would put the fish back each frame
    const Vector3 target = u->moveCtrler()->currentMovement()->GetPosition();
    // Starts 50 units from the target along x, which fixes the number of frames counted below.
    u->selfTrans()->SetPosition(target + Vector3(50, 0, 0));
    int frames = 0;
    while (Status(u) != TaskStatus::Success && frames < 100) {
        Frame();
        ++frames;
    }
    // 2 units a frame; the arrival radius is the root of 4, tested before each step.
    EXPECT_EQ(frames, 26);
    EXPECT_NEAR(Vector3::Distance(u->selfTrans()->position(), target), 0, 1e-3f);

    MonsterUnit* turner = FishWith(One("RotateTo", R"({"posID": 6, "rotationEpsilon": 1, "maxLookAtRotationDelta": 10})"), 101);
    turner->moveCtrler()->SetPaused(true);
    turner->selfTrans()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    // Only the end of the turn is checked, not its exact length. The limit of 100 frames guards
    // the loop, and reaching it means the rotation never came within the epsilon.
    frames = 0;
    while (Status(turner) != TaskStatus::Success && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 100);
}

TEST_F(AiTasksTest, StateLabelsNeedTheLabelAnchorAndChildrenShowForAWhile) {
    // Fish on the table have no "UI_ROOT" variable: nothing is shown.
    MonsterUnit* u = FishWith(One("ShowStateUi", R"({"resId": 13, "duration": 1})"));
    Frame();
    // The missing anchor is logged, yet the task succeeds, so a tree using it on such a fish is
    // not held up.
    EXPECT_EQ(Status(u), TaskStatus::Success);
    EXPECT_TRUE(log.Contains("GetVariableValue Error, null == vb, name: UI_ROOT"));

    // With an anchor: the label goes under it and the callback gets it, even one that throws.
    auto* anchor = engine::SceneObject::Create("anchor");
    std::vector<engine::Object*> got;
    MonsterUnit* v = FishWith(One("ShowStateUi", R"({"resId": 13, "duration": 1, "localPos": [0, 3, 0], "cb": {"var": "CB"}})",
                                  R"({"UI_ROOT": "Object", "CB": "Action"})"),
                              101);
    // Both variables have to be declared in the tree text and filled before the first Frame,
    // because the task reads them on that tick.
    v->bhvTree()->SetVariableValue<engine::Ref<engine::Object>>("UI_ROOT", engine::Ref<engine::Object>(anchor));
    v->bhvTree()->SetVariableValue<std::function<void(engine::Object*)>>("CB", [&](engine::Object* o) {
        got.push_back(o);
        throw std::runtime_error("callback failed");
    });
    Frame();
    ASSERT_EQ(anchor->children().size(), 1u);
    EXPECT_FLOAT_EQ(anchor->children()[0]->transform().localPosition().y, 3);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(log.Contains("ShowStateUi cb failed: callback failed"));
    // Stopped so that a restart cannot add a second label while the first one runs out. The label
    // goes away without the tree: 55 frames are 1.1 s against its duration of 1 s.
    v->bhvTree()->DisableBehavior();
    Frame(55);  // destroyed after its second
    EXPECT_TRUE(anchor->children().empty());

    MonsterUnit* w = FishWith(One("ShowChildObject",
                                  R"({"childName": "body", "isShow": false, "needDelayHide": true, "delaySec": 0.5})"),
                              102);
    Frame();
    // A restarted tree would hide the child again and spoil the check of the delayed reversal.
    w->bhvTree()->DisableBehavior();
    // The lookup has to find inactive objects too, as the child is already hidden here.
    engine::SceneObject* body = FindUtil::FindNamedObject(w->gameObject(), "body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->activeSelf());
    // 0.52 s, just past the delay of 0.5 s.
    Frame(26);
    EXPECT_TRUE(body->activeSelf());
    // The delayed reversal carries its tag, so it can be cancelled.
    Frame();
    // Enabling runs the task afresh, which hides the child and schedules a new reversal for the
    // cancel to hit.
    w->bhvTree()->EnableBehavior();
    Frame();
    w->bhvTree()->DisableBehavior();
    DelayCallMgr::Cancel(ShowChildObject::kDelayTag);
    // 30 frames are 0.6 s, longer than the delay, so a child still hidden proves that the call was
    // cancelled and is not merely pending.
    Frame(30);
    EXPECT_FALSE(body->activeSelf());
}

TEST(MonsterEventNamesTest, TheHoldersListTheirNamesInOrder) {
    // Vectors compare by position, so swapping two names fails this check even if the set is the
    // same.
    EXPECT_EQ(AIEventDef::GetEventDefArr(), (std::vector<std::string>{"FISH_START_TALKING", "FISH_GO_AWAY_FROM_TARGET",
                                                                     "CHANGE_MONSTER_SPEED_FACTOR"}));
    EXPECT_EQ(MonsterPathEventNames::GetEventDefArr().size(), 9u);
    EXPECT_EQ(MonsterPathEventNames::GetEventDefArr().back(), "OnReachOverturnPoint");
    EXPECT_EQ(MonsterAnimEventNames::GetEventDefArr(), (std::vector<std::string>{"ON_ANIMATION_FINISH", "ON_MOVEMENT_START"}));
    EXPECT_EQ(FishEventNames::GetEventDefArr().size(), 14u);
    EXPECT_EQ(FishEventNames::GetEventDefArr().front(), "FISH_ARRYA_COME_IN");

    // The scripts read the AI event names.
    engine::LuaState lua;
    // A fresh state with nothing but the registration: the constants and the array function must
    // both work without a fish world, and the array must arrive as a Lua table whose length is 3.
    RegisterFishScripts(lua);
    lua.DoString("talk = AIEventDef.FISH_START_TALKING; count = #AIEventDef.GetEventDefArr()");
    EXPECT_EQ(lua.GetGlobal("talk").AsString(), "FISH_START_TALKING");
    EXPECT_EQ(lua.GetGlobal("count").AsInt(), 3);
}

}  // namespace
}  // namespace client::fishtest
