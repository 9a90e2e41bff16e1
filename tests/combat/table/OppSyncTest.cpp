// The other players' replay at their own pace, the room's per-frame step
// and its pointer handling.
#include <gtest/gtest.h>

#include "../../fish/world/FishWorldFixture.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/RoomSyncMgr.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/LuaCallHelper.h"
#include "foundation/util/PointValue.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Value;
using engine::ValueList;
using fishtest::EventSpy;

// The table is a flat list of keys and values. The time t counts hundredths of a second, so
// Fire(100) followed by Fire(150) are half a second apart.
SpObjectPtr Fire(int t) {
    return SpObject::Table({"bullet_type", 3, "rot", 45, "factor", 10, "pos",
                            SpObject::Table({"x", 1, "y", 2, "z", 3}), "target", 105, "t", t});
}

SpObjectPtr Fires(int chair, std::initializer_list<SpObject::Arg> rows) {
    return SpObject::Table({"chair_id", chair, "fires", SpObject::Array(rows)});
}

// The base fixture drives its own OppSyncMgr by calling Update directly, without frames or a room.
// The spy listens from construction, so its counts run over the whole test.
class OppSyncTest : public ::testing::Test {
protected:
    void TearDown() override { opp.ClearAll(); }
    // Ticks until the count of fire events reaches n; the ticks it took.
    int TicksUntil(size_t n, float dt = 0.02f) {
        int ticks = 0;
        // n is the total since the test began, not the number still to come. The limit of 1000
        // ticks turns a shot that never plays into a wrong count instead of an endless loop.
        while (spy.Count("DATA_SYNC_OTHER_PLAYER_FIRE") < n && ticks < 1000) {
            opp.Update(dt);
            ++ticks;
        }
        return ticks;
    }
    OppSyncMgr opp;
    EventSpy spy{{"DATA_SYNC_OTHER_PLAYER_FIRE", "DATA_SYNC_OTHER_PLAYER_GOLD",
                  "DATA_SYNC_OTHER_PLAYER_DIAMOND", "ON_FISH_NET_RESULT", "OTHER_PLAYER_SYNC_FIRE_DATA",
                  "BUTTON_DOWN_IN_ROOM", "BUTTON_UP_IN_ROOM"}};
    testsupport::LogCapture log;
};

TEST_F(OppSyncTest, ShotsPlayAtTheirRecordedPaceOnePerTick) {
    opp.OnProbOppSyncEvent(Fires(2, {Fire(100), Fire(150), Fire(150)}));
    EXPECT_EQ(TicksUntil(1), 1) << "the first plays on the first tick";
    // The gap is 150 - 100 = 50 hundredths, which at 0.02 s a tick makes 25 ticks. The third shot
    // has no gap to the second but still needs a tick of its own.
    EXPECT_EQ(TicksUntil(2), 25) << "the second once 0.5 s have passed after it";
    EXPECT_EQ(TicksUntil(3), 1) << "the third on the tick after";
    // The event carries bullet type, rotation, chair, factor, position and target in that order,
    // so the chair from the message's head sits between fields of the row.
    const ValueList v = *spy.Last("DATA_SYNC_OTHER_PLAYER_FIRE");
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].AsInt(), 3);
    EXPECT_EQ(v[1].AsInt(), 45);
    EXPECT_EQ(v[2].AsInt(), 2);
    EXPECT_EQ(v[3].AsInt(), 10);
    EXPECT_EQ(PointValue::From(v[4]), engine::Vector3(1, 2, 3));
    EXPECT_EQ(v[5].AsInt(), 105);

    // A second message queues behind the first, its first event without a gap.
    opp.OnProbOppSyncEvent(Fires(2, {Fire(0), Fire(300)}));
    // Its time of 900 is far beyond the 300 before it, yet it plays on the very next tick, because
    // gaps are only taken between rows of one message.
    opp.OnProbOppSyncEvent(Fires(2, {Fire(900)}));
    EXPECT_EQ(TicksUntil(4), 1);
    // A step of 1/32 s is exact in binary, so 3 s add up to 96 ticks without a rounding error that
    // could shift the count by one.
    EXPECT_EQ(TicksUntil(5, 1.0f / 32), 96);
    EXPECT_EQ(TicksUntil(6), 1);
}

TEST_F(OppSyncTest, RowsTakeTheirDefaultsAndOnlyChairsOneToFourQueue) {
    // An empty row still plays. Missing type and target become -1, the factor becomes 1 and the
    // position the zero vector.
    opp.OnProbOppSyncEvent(Fires(2, {SpObject::Table({})}));
    opp.Update(0.02f);
    const ValueList v = *spy.Last("DATA_SYNC_OTHER_PLAYER_FIRE");
    EXPECT_EQ(v[0].AsInt(), -1);
    EXPECT_EQ(v[3].AsInt(), 1);
    EXPECT_EQ(PointValue::From(v[4]), engine::Vector3::zero);
    EXPECT_EQ(v[5].AsInt(), -1);

    for (int chair : {0, 5, -1}) opp.OnProbOppSyncEvent(Fires(chair, {Fire(0)}));
    opp.OnProbOppSyncEvent(SpObject::Table({"fires", SpObject::Array({Fire(0)})}));  // no chair
    for (int i = 0; i < 5; ++i) opp.Update(0.02f);
    // The one counted shot is the empty row from above. Messages for chairs 0, 5 and -1, and the
    // one without a chair, are dropped, not held for later.
    EXPECT_EQ(spy.Count("DATA_SYNC_OTHER_PLAYER_FIRE"), 1u);
    // Diamonds skip the queues: the event comes without a tick and even for chair 5, which has no
    // queue. The amount of 2 to the 40th shows that it is not cut to 32 bits.
    opp.OnProbOppSyncDiamond(
        SpObject::Table({"chair_id", 5, "current_diamond", SpObject::NewLong(1LL << 40)}));
    EXPECT_EQ(*spy.Last("DATA_SYNC_OTHER_PLAYER_DIAMOND"),
              (ValueList{Value(5), Value(std::int64_t{1} << 40)}));

    // Gold and nets: the gold with its chair, the net through the fish manager.
    auto victim = SpObject::Table({"type", 1, "tag_id", 100, "bonus", SpObject::NewLong(2)});
    opp.OnProbOppSyncEvent(SpObject::Table(
        {"chair_id", 3, "golds",
         SpObject::Array({SpObject::Table({"gold", SpObject::NewLong(500), "t", 10})}), "fish_nets",
         SpObject::Array(
             {SpObject::Table({"net_type", 1, "factor", 10, "victims", SpObject::Array({victim})}),
              SpObject::Table({"t", -50})})}));
    // One tick plays both the gold and the first net, so the limit of one event per tick holds for
    // each kind separately. The gold's t of 10 adds no wait, as it is first in its message.
    opp.Update(0.02f);
    EXPECT_EQ(*spy.Last("DATA_SYNC_OTHER_PLAYER_GOLD"), (ValueList{Value(3), Value(std::int64_t{500})}));
    ValueList net = *spy.Last("ON_FISH_NET_RESULT");
    EXPECT_EQ(net[0].AsInt(), 1);
    EXPECT_EQ(net[1].AsInt(), 3);
    auto victims = Victim::ListFromValue(net[3]);
    ASSERT_TRUE(victims && victims->size() == 1u);
    // The bonus arriving at the listener is the row's 2 multiplied by the net's factor of 10.
    EXPECT_EQ((*victims)[0].bonus, 20);
    opp.Update(0.02f);  // a negative gap plays at once
    EXPECT_EQ(spy.Count("ON_FISH_NET_RESULT"), 2u);
    // The second net has no type of its own and reports -1.
    EXPECT_EQ(spy.Last("ON_FISH_NET_RESULT")->at(0).AsInt(), -1);
}

TEST_F(OppSyncTest, ClearingEventsDropTheirChairsAndABurstTooFarBehindIsLogged) {
    opp.Init();
    // Queues take their first row as current as soon as the message arrives, before any tick. That
    // is why current() is not null below although Update has not been called.
    for (int chair : {2, 3}) opp.OnProbOppSyncEvent(Fires(chair, {Fire(0), Fire(100)}));
    // The chair sits at a different place in each event: second when standing up, third when
    // sitting down. It arrives here as the floating number 3.0 and must still select chair 3.
    EventDispatcher::instance().DispatchEvent("PLAYER_STAND_UP", {Value("uid"), Value(3.0)});
    EXPECT_EQ(opp.fireQueue(3)->current(), nullptr);
    EXPECT_EQ(opp.fireQueue(3)->waiting(), 0u);
    EXPECT_NE(opp.fireQueue(2)->current(), nullptr);
    EventDispatcher::instance().DispatchEvent("CLASSIC_PLAYER_SIT_DOWN", {Value("uid"), Value(""), Value(2)});
    EXPECT_EQ(opp.fireQueue(2)->current(), nullptr);
    opp.OnProbOppSyncEvent(Fires(4, {Fire(0)}));
    // Leaving carries no chair and must empty the queues; chair 4 was filled just before to show
    // it.
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    EXPECT_EQ(opp.fireQueue(4)->current(), nullptr);

    // 150 shots at one instant play one per tick: 3 s behind at 50 ticks a second.
    auto list = SpObject::NewArray(150);
    for (int i = 0; i < 150; ++i) list->Append(Fire(0));
    opp.OnProbOppSyncEvent(SpObject::Table({"chair_id", 1, "fires", list}));
    TicksUntil(150);
    // The warning appears once for the whole burst, not on every late tick.
    EXPECT_EQ(log.Count("OppSyncMgr: the fire queue of chair 1 is"), 1);
}

// Runs the RoomSyncMgr singleton through whole frames. Its queues are those of room.oppSync(), not
// the opp member inherited from the base, while the spy and the log capture are shared with the
// base.
class RoomSyncTest : public OppSyncTest {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        lua.DoString(
            "AutoFireLogic = { calls = 0 } function AutoFireLogic.SetFirePos(p) "
            "AutoFireLogic.calls = AutoFireLogic.calls + 1 AutoFireLogic.x = p.x end");
        LuaCallHelper::SetState(&lua);
        room.Init();
        ClassicRoomMgr::instance().playing = true;
    }
    void TearDown() override {
        ClassicRoomMgr::instance().playing = false;
        room.oppSync().ClearAll();
        FireNetCache::instance().Clear();
        // The helper was given the address of this fixture's Lua state, so it must let go of it
        // before the member is destroyed.
        LuaCallHelper::SetState(nullptr);
        engine::Input::Reset();
        engine::Screen::Reset();
        // This override replaces the base version, so the inherited queues are only cleared by
        // calling it here.
        OppSyncTest::TearDown();
    }
    // One frame with the pointer held (or released) at x.
    void Frame(bool held, float x = 300) {
        engine::Input::SetMousePosition({x, 360, 0});
        // Pressing only when the button is up makes successive Frame(true) calls one continuous
        // hold instead of a new press each frame.
        if (held && !engine::Input::GetMouseButton(0)) engine::Input::PressMouseButton(0);
        if (!held && engine::Input::GetMouseButton(0)) engine::Input::ReleaseMouseButton(0);
        room.Update(0.02f);  // inside the frame, as the carrier runs it
        driver.Step();
    }
    int SetFirePosCalls() { return lua.DoString("return AutoFireLogic.calls")[0].AsInt(); }

    RoomSyncMgr& room = RoomSyncMgr::instance();
    engine::LuaState lua;
    testsupport::FrameDriver driver{0.02f};
};

TEST_F(RoomSyncTest, APressHeldOnThePlayFieldAimsAndFiresEveryFrameAndItsReleaseOnce) {
    for (int i = 0; i < 5; ++i) Frame(true);
    Frame(false);
    EXPECT_EQ(SetFirePosCalls(), 5);
    EXPECT_EQ(lua.DoString("return AutoFireLogic.x")[0].AsInt(), 300);
    EXPECT_EQ(spy.Count("BUTTON_DOWN_IN_ROOM"), 5u);
    EXPECT_EQ(spy.Count("BUTTON_UP_IN_ROOM"), 1u);
}

TEST_F(RoomSyncTest, APressOverTheUiDoesNothingAndNothingRunsOutsideARoom) {
    // Builds the least that lets a pointer hit the interface: a root, a camera below it, a panel,
    // and a widget that accepts raycasts.
    auto* uiRoot = engine::SceneObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>();
    engine::SceneObject::Create("Camera", uiRoot)->AddComponent<engine::UICamera>();
    auto* panel = engine::SceneObject::Create("Panel", uiRoot);
    panel->AddComponent<engine::UIPanel>();
    auto* button = engine::SceneObject::Create("Button", panel);
    auto* widget = button->AddComponent<engine::UIWidget>();
    widget->SetDimensions(200, 200);
    widget->raycastTarget = true;
    for (int i = 0; i < 3; ++i) Frame(true, 640);  // the screen's centre, on the widget
    Frame(false, 640);
    EXPECT_EQ(SetFirePosCalls(), 0);
    EXPECT_EQ(spy.Count("BUTTON_DOWN_IN_ROOM") + spy.Count("BUTTON_UP_IN_ROOM"), 0u);
    // The interface must be gone before the second half of the test, and the step gives the
    // removal a frame to take effect.
    engine::Destroy(uiRoot);
    driver.Step();

    // Unseated, the replay stands still and plays once seated again.
    ClassicRoomMgr::instance().playing = false;
    // Messages are still queued while not playing; only the per-frame step is held back. Ten
    // frames pass without a shot, then a single frame after playing is set again plays it.
    room.oppSync().OnProbOppSyncEvent(Fires(2, {Fire(0)}));
    for (int i = 0; i < 10; ++i) Frame(true);
    EXPECT_EQ(spy.Count("DATA_SYNC_OTHER_PLAYER_FIRE"), 0u);
    EXPECT_EQ(SetFirePosCalls(), 0);
    ClassicRoomMgr::instance().playing = true;
    Frame(false);
    EXPECT_EQ(spy.Count("DATA_SYNC_OTHER_PLAYER_FIRE"), 1u);
}

TEST_F(RoomSyncTest, SkillAimOfAnotherPlayerPassesWithoutPointsLackingACoordinate) {
    // The second point has only an x and is dropped, while both rotations pass, so the two lists
    // can differ in length. The log counts points from 1.
    room.OnSkillFireSync(SpObject::Table(
        {"uid", "10002", "pos",
         SpObject::Array({SpObject::Table({"x", 100, "y", -200, "z", 0}), SpObject::Table({"x", 1})}), "rot",
         SpObject::Array({SpObject::NewInt(30), SpObject::NewInt(-30)}), "skill_id", 7}));
    const ValueList v = *spy.Last("OTHER_PLAYER_SYNC_FIRE_DATA");
    EXPECT_EQ(v[0].AsString(), "10002");
    auto points = v[1].AsNative<std::vector<engine::Vector3>>();
    ASSERT_TRUE(points);
    EXPECT_EQ(*points, (std::vector<engine::Vector3>{{100, -200, 0}}));
    EXPECT_EQ(*v[2].AsNative<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{30, -30}));
    EXPECT_EQ(v[3].AsInt(), 7);
    EXPECT_TRUE(log.Contains("RoomSyncMgr skill_fire_sync: point 2 of 10002 lacks a coordinate"));
    // An empty message is still announced, with skill id 0.
    room.OnSkillFireSync(SpObject::Table({}));
    EXPECT_EQ(spy.Last("OTHER_PLAYER_SYNC_FIRE_DATA")->at(3).AsInt(), 0);
}

}  // namespace
}  // namespace client
