// The fish movement controller: its events, the path events it hands the
// fish, the sweep off the screen and the pull into a black hole.
#include "FishWorldFixture.h"

namespace client::fishtest {
namespace {

class MovementCtrlerTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        Row(501, 201, 53);
        unit = Create(100, 501);
        ASSERT_NE(unit, nullptr);
        move = unit->moveCtrler();
    }
    PathMoverBase* mover() const { return move->currentMovement()->mover(); }
    MonsterUnit* unit = nullptr;
    MovementCtrler* move = nullptr;
};

TEST_F(MovementCtrlerTest, ItsEventsSetTheSpeedFactor) {
    struct Case {
        std::string event;
        ValueList values;
        float factor;     // the controller's factor afterwards
        float moverRate;  // the mover's factor rate afterwards
        float target;     // the mover's factor (rate 0) or its target factor
    };
    auto e = [](const char* json) { return Value::Native<PathEventData>(Event(json)); };
    const std::vector<Case> cases = {
        {"ChangeSpeed", {e(R"([{"eventName":"ChangeSpeed","speed":"0.5"}])")}, 0.5f, 0, 0.5f},
        // The holds stop the fish, and the model has no clip "0" (the name of
        // an absent member): the animation controller releases it at once.
        {"StopAndPlayAni", {e(R"([{"eventName":"StopAndPlayAni","resumeRate":"0.05"}])")}, 1, 0.05f, 1},
        {"StandForSomeTime", {e(R"([{"eventName":"StandForSomeTime","standTime":"2"}])")}, 1, 0, 1},
        {"CHANGE_SPEED_FACTOR", {Value(0.3), Value(0.05)}, 0.3f, 0.05f, 0.3f},
        {"CHANGE_SPEED_FACTOR", {Value(0)}, 0, 0, 0},
        {"ON_FISH_START_TRANSFER", {Value("grow"), Value(1.0f)}, 0, 0, 0},
        {"ON_FISH_END_TRANSFER", {}, 1, 0, 1},
        {"ON_ICE_FISH_EFFECT", {Value(true), Value(0.05f)}, 0.05f, 0, 0.05f},
    };
    for (const Case& c : cases) {
        move->SetSpeedFactor(0.7f, 0);
        unit->DispatchCtrlerEvent(c.event, c.values);
        EXPECT_FLOAT_EQ(move->speedFactor(), c.factor) << c.event;
        EXPECT_FLOAT_EQ(mover()->factorRate, c.moverRate) << c.event;
        EXPECT_FLOAT_EQ(c.moverRate != 0 ? mover()->targetFactor : mover()->speedFactor, c.target) << c.event;
    }
    // The tree's own speed event.
    unit->SendEvent("ON_CHANGE_SPEED_FACTOR", Value(2.0));
    EXPECT_FLOAT_EQ(move->speedFactor(), 2.0f);

    // An overturn point changes nothing; a list that is empty or of another
    // event is an error.
    move->SetSpeedFactor(0.7f, 0);
    unit->DispatchCtrlerEvent("OnReachOverturnPoint", {e(R"([{"eventName":"OnReachOverturnPoint"}])")});
    unit->DispatchCtrlerEvent("ChangeSpeed", {e(R"([{"eventName":"PlayAni"}])")});
    unit->DispatchCtrlerEvent("ChangeSpeed", {});
    unit->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {});
    EXPECT_FLOAT_EQ(move->speedFactor(), 0.7f);
    EXPECT_EQ(log.Count("MovementCtrler OnPathEvent obj is not process"), 1u);
    EXPECT_EQ(log.Count("MovementCtrler OnChangeSpeedFactor objs is null obj len <= 0"), 1u);
    EXPECT_EQ(log.Count("MovementCtrler OnChangeSpeedFactorFromUnit objs is null obj len <= 0"), 1u);

    // A fish that is no longer Normal ignores the speed and the ice factor,
    // but the frozen flag still holds.
    unit->ToDead();
    unit->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {Value(1)});
    unit->DispatchCtrlerEvent("ON_ICE_FISH_EFFECT", {Value(false), Value(1)});
    EXPECT_FLOAT_EQ(move->speedFactor(), 0.7f);
    EXPECT_FALSE(move->locked());
    unit->DispatchCtrlerEvent("ON_ICE_FISH_EFFECT", {Value(true)});  // too few values: nothing
    EXPECT_FALSE(move->locked());
}

TEST_F(MovementCtrlerTest, TheEdgesOfSettingPathsAndFactors) {
    PathMovement* current = move->currentMovement();
    EXPECT_TRUE(move->SetPath(std::string()));  // an empty name changes nothing
    EXPECT_EQ(move->currentMovement(), current);
    EXPECT_FALSE(move->SetPath(std::string("x12")));
    EXPECT_FALSE(move->SetPath(std::string("77")));
    EXPECT_EQ(log.Count("MovementCtrler DefaultMovment SetPath faield pathFileName = 77"), 1u);
    EXPECT_FALSE(move->SetPath(CPathPtr()));
    EXPECT_TRUE(log.Contains("MovementCtrler SetPath cpath is null"));
    EXPECT_EQ(move->currentMovement(), current);

    move->SetSpeedFactorGuarded(0, 0);
    EXPECT_FLOAT_EQ(move->speedFactor(), 0.01f);
    unit->DispatchCtrlerEvent("ON_ICE_FISH_EFFECT", {Value(true), Value(0.05f)});
    move->SetSpeedFactorGuarded(1, 0);  // locked by the ice
    EXPECT_FLOAT_EQ(move->speedFactor(), 0.05f);
    move->Enable();  // unlocks
    EXPECT_FALSE(move->locked());

    // Without a movement a speed event only sets the controller's factor.
    move->Clear();
    unit->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {Value(0.4)});
    EXPECT_FLOAT_EQ(move->speedFactor(), 0.4f);
    EXPECT_EQ(move->currentMovement(), nullptr);

    // A second movement of the same kind is current without joining the
    // list; when it ends, movement ends.
    ASSERT_TRUE(move->SetPath(std::string("50")));
    move->Push(std::make_unique<SweepMovement>(), false);
    EXPECT_EQ(move->movementCount(), 1u);
    EXPECT_NE(dynamic_cast<SweepMovement*>(move->currentMovement()), nullptr);
}

TEST_F(MovementCtrlerTest, APassedPointsEventsReachTheFishUnderTheirNames) {
    ArcadeMonsterCfgItem& row = Row(502, 201, 52);
    MonsterUnit* fish = Create(105, 502);
    std::vector<std::string> tree;
    fish->RegisterEvent("OnTurn", {this, "turn", [&](const Value& v) {
                                       tree.push_back("OnTurn:" + v.AsNative<PathEventData>()->eventName);
                                   }});
    fish->RegisterEvent("OnReachPoint",
                        {this, "reach", [&](const Value& v) {
                             auto e = v.AsNative<PathEventData>();
                             auto* reach = e ? e->As<ReachPointEvent>() : nullptr;
                             tree.push_back("OnReachPoint:" + std::to_string(reach ? reach->pointValue : -1));
                         }});
    int changes = 0;
    fish->RegistCtrlerEvent("ChangeSpeed",
                            MyEventHandler::Lambda(this, "probe", [&](const ValueList&) { ++changes; }));
    // Enabling tells the tree which path starts.
    bool started = false;
    fish->RegisterEvent(MovementCtrler::kMovementStart,
                        {this, "start", [&](const Value& id) { started = id.AsInt() == 52; }});
    fish->moveCtrler()->Enable();
    EXPECT_TRUE(started);
    ASSERT_TRUE(frames.StepUntil([&] { return tree.size() == 2; }, 400));
    EXPECT_EQ(tree, (std::vector<std::string>{"OnTurn:SendEvent", "OnReachPoint:3"}));
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(fish->moveCtrler()->speedFactor(), 0.5f);
    (void)row;
}

TEST_F(MovementCtrlerTest, AFormationSweepsTheFishOffTheScreenIn1_7Seconds) {
    PlaceAt(unit, 0.5f, 0.5f);
    Vector3 start = unit->selfTrans()->position();
    unit->DispatchCtrlerEvent("FISH_ARRYA_COME_IN", {});
    auto* sweep = dynamic_cast<SweepMovement*>(move->currentMovement());
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->start, start);
    EXPECT_EQ(cam->WorldToViewportPoint(sweep->end), Vector3(1.5f, 0.5f, 10));
    Frame(84);  // 1.68 s
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), unit);
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 0u);
    Frame(2);
    // Off the screen at the end: the fish leaves at once.
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 1u);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);
}

TEST_F(MovementCtrlerTest, ABlackHolePullsTheFishInAndItsRewardShowsWhereItArrives) {
    PlaceAt(unit, 0.6f, 0.5f);
    Victim v;
    v.tagId = 100;
    v.type = 501;
    v.bonus = 30;
    const Vector3 hole = WorldAt(0.5f, 0.5f);
    unit->DispatchCtrlerEvent("ON_KILL_BY_BALCK_HOLE", {Value::Native(std::make_shared<Vector3>(hole)),
                                                        Value::Native(std::make_shared<Victim>(v))});
    EXPECT_TRUE(move->locked());
    ASSERT_NE(dynamic_cast<PointMovement*>(move->currentMovement()), nullptr);
    ASSERT_TRUE(frames.StepUntil([&] { return !rewards.empty(); }, 1000));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].bonus, 30);
    // Within 0.2 of the hole, and the reward is where the fish is.
    EXPECT_LT(Vector3::Distance({rewards[0].x, rewards[0].y, rewards[0].z}, hole),
              PointMovement::kArriveDistance);
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 1u);

    // Without the hole and the victim the fish is not stranded: it swims on.
    MonsterUnit* other = Create(105, 501);
    PathMovement* path = other->moveCtrler()->currentMovement();
    other->DispatchCtrlerEvent("ON_KILL_BY_BALCK_HOLE", {Value::Native(std::make_shared<Vector3>(hole))});
    EXPECT_TRUE(log.Contains("MovementCtrler OnKillByBlackHole objs is null obj len <= 1"));
    EXPECT_EQ(other->moveCtrler()->currentMovement(), path);
    const Vector3 before = other->selfTrans()->position();
    Frame(5);
    EXPECT_NE(other->selfTrans()->position(), before);
}

}  // namespace
}  // namespace client::fishtest
