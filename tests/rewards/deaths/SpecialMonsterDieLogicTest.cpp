// The special-death dispatcher over the real fish manager: a guid without a
// fish on the table goes straight to the attack coordinator's kill, whose
// log line shows each fish dying.
#include <gtest/gtest.h>

#include "combat/table/SeatManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "fish/world/Victim.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/deaths/BombFishDieLogic.h"
#include "rewards/deaths/IceFisDieLogic.h"
#include "rewards/deaths/SpecialDieStubs.h"
#include "rewards/deaths/SpecialMonsterDie.h"
#include "rewards/deaths/SpecialMonsterDieLogic.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

// Sends deaths and server results through the dispatcher singleton and judges the outcome by three
// things: the objects alive under its UI root, the entries it keeps for running deaths, and the
// kill lines in the captured log. SetUp builds a game panel but does not register it, so a test
// chooses when the dispatcher gets its roots by calling RegisterLogicFun. Because the dispatcher
// outlives a test, it is reset on both sides of every one.
class SpecialDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        game = engine::SceneObject::Create("GamePanel", root);
        game->AddComponent<engine::UIPanel>();
        GlobalObjs::s_gamePanel = game;
        logic().ResetForTests();
    }
    void TearDown() override {
        logic().ResetForTests();
        GlobalObjs::s_gamePanel = nullptr;
    }
    static SpecialMonsterDieLogic& logic() { return SpecialMonsterDieLogic::instance(); }
    // The guid goes into tagId, which is the number the kill line prints. Type and bonus are the
    // same for every fish, so tests tell fish apart by guid alone.
    static std::vector<Victim> Fish(std::initializer_list<int> guids, int chair = 1) {
        std::vector<Victim> out;
        for (int g : guids) {
            Victim v;
            v.type = 3;
            v.tagId = g;
            v.chair_id = chair;
            v.bonus = 10;
            out.push_back(v);
        }
        return out;
    }
    size_t Killed(int guid) const {
        // The trailing words close the number, so a search for fish 3 does not also count fish 31.
        return logs.Count("AttackCommander KillMonster: fish " + std::to_string(guid) + " of kind");
    }
    std::vector<std::string> DeathNames() const {
        std::vector<std::string> out;
        if (auto* r = logic().uiRoot())
            for (auto* c : r->children())
                if (c->IsAlive()) out.push_back(c->name());
        return out;
    }

    // One step is 0.1 s, so Step(40) below means four seconds of game time.
    testsupport::FrameDriver frames{0.1f};
    testsupport::LogCapture logs;
    engine::SceneObject* game = nullptr;
};

TEST_F(SpecialDeathTest, EachTypeMakesItsObjectKeepsItsEntryKillsAtOnceOrDoesNothing) {
    struct Row {
        int type;
        const char* object;  // "" for none
        bool kept;
    };
    // Types missing from this table must make no object and kill nothing. The last column says
    // whether the dispatcher still holds an entry after the start.
    const std::vector<Row> table = {{3, "ScatteringFishDie", false}, {4, "LightningFish", false},
                                    {5, "IceFisDie", true},          {6, "HeiDongFishDie", true},
                                    {7, "BombFishDie", true},        {10, "NengLiangFishDie", false}};
    for (int type = 0; type < 26; ++type) {
        for (bool opponent : {false, true}) {
            // Without this reset a hole or ice left by the own pass would still be running in the
            // opponent pass, and the second start would take another path.
            logic().ResetForTests();
            logic().RegisterLogicFun(game);
            logs.Clear();
            const int guid = 1000 + type;
            logic().ActSpecialFishDie(1, static_cast<SpecialFishType>(type), Fish({guid}), opponent, 0);
            auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.type == type; });
            // Type 10 makes its object for the own player and nothing for an opponent; the other
            // rows make theirs for both.
            const bool makes = row != table.end() && !(type == 10 && opponent);
            SCOPED_TRACE("type " + std::to_string(type) + (opponent ? " opponent" : " own"));
            if (makes) {
                EXPECT_EQ(DeathNames(), std::vector<std::string>{row->object});
                // Bombs sit in a list because several can run together, while ice and the hole are
                // looked up as a single entry per type, so both places are asked.
                const bool inMap =
                    logic().SingleDie(static_cast<SpecialFishType>(type)) || !logic().BombDies().empty();
                EXPECT_EQ(inMap, row->kept);
            } else {
                EXPECT_TRUE(DeathNames().empty());
                EXPECT_EQ(Killed(guid), 0u) << "the scripts keep these fish";
            }
        }
    }
    // The log is cleared at the start of each pass, so this line comes from the last one, type 25
    // for an opponent: the start is logged even for a type that makes nothing.
    EXPECT_TRUE(logs.Count("SpecialMonsterDieLogic.ActSpecialFishDie Begin") >= 1);
}

TEST_F(SpecialDeathTest, WithoutTheRootsOrAfterLeavingTheFishDieAtOnce) {
    // RegisterLogicFun has not run yet, so there is no root to hang a bomb under and both victims
    // are killed inside the call.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, Fish({11, 12}), false, 0);
    EXPECT_EQ(Killed(11), 1u);
    EXPECT_EQ(Killed(12), 1u);
    logic().RegisterLogicFun(game);
    ASSERT_NE(logic().worldRoot(), nullptr);
    EXPECT_EQ(logic().worldRoot()->name(), "SpContainter");
    EXPECT_EQ(logic().uiRoot()->name(), "SpFishDieMg");
    logic().PlayerLeave();
    // The world root is still there after leaving, so its presence alone does not mean that a new
    // death will be taken.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, Fish({13}), false, 0);
    EXPECT_EQ(Killed(13), 1u);
    EXPECT_NE(logic().worldRoot(), nullptr) << "leaving keeps the world root";
}

TEST_F(SpecialDeathTest, BombsTakeOneResultEachAndAResultWithoutABombKillsAtOnce) {
    logic().RegisterLogicFun(game);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, Fish({21}), false, 0);
    logic().ActSpecialFishDie(2, SpecialFishType::Fish_Bomb, Fish({22}), false, 0);
    ASSERT_EQ(logic().BombDies().size(), 2u);
    // The list keeps the order of the starts, and the casts hold because both entries were made as
    // Fish_Bomb.
    auto* first = static_cast<BombFishDieLogic*>(logic().BombDies()[0]);
    auto* second = static_cast<BombFishDieLogic*>(logic().BombDies()[1]);
    // Net type -1 is a bomb's result. It goes to the earliest bomb that has none yet, so two
    // results serve two bombs in order.
    logic().ActNetSpecialFishDie(-1, Fish({31, 32}), false);
    EXPECT_TRUE(first->HasServerResult());
    EXPECT_FALSE(second->HasServerResult());
    EXPECT_EQ(Killed(31), 1u) << "a result pays once, not once per bomb";
    logic().ActNetSpecialFishDie(-1, Fish({33}), false);
    EXPECT_TRUE(second->HasServerResult());
    EXPECT_EQ(Killed(33), 1u);
    frames.Step(40);  // both blow, count (no panel here) and leave the list
    EXPECT_TRUE(logic().BombDies().empty());
    logic().ActNetSpecialFishDie(-1, Fish({34}), false);
    EXPECT_EQ(Killed(34), 1u) << "a result finding no bomb is not dropped";
    logic().ActNetSpecialFishDie(-4, Fish({35}), false);
    EXPECT_EQ(Killed(35), 1u) << "a hole's result without a hole";
    // Net type -2 is treated unlike -1 and -4: its fish is not killed here, even with no death
    // running.
    logic().ActNetSpecialFishDie(-2, Fish({36}), false);
    EXPECT_EQ(Killed(36), 0u);
}

// A server that lists a fish twice, repeats a result or names a fish an
// earlier result took: each fish still dies and pays once.
TEST_F(SpecialDeathTest, AFishNamedAgainByTheDeathsResultsDiesOnce) {
    logic().RegisterLogicFun(game);
    EXPECT_TRUE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, Fish({21}), false, 0));
    // The first result kills 31 and 32 and skips the repeated 31, the second adds just 33, and the
    // third just 34. Since 32 is dropped under -4 after dying under -1, the memory of taken fish
    // spans net types.
    logic().ActNetSpecialFishDie(-1, Fish({31, 31, 32}), false);
    logic().ActNetSpecialFishDie(-1, Fish({31, 32, 33}), false);  // the same result again, one fish new
    logic().ActNetSpecialFishDie(-4, Fish({32, 34}), false);
    // Fish 21 is the bomb's own victim; these four seconds let the bomb finish, and 21 must also
    // have died exactly once by then.
    frames.Step(40);
    for (int guid : {21, 31, 32, 33, 34}) EXPECT_EQ(Killed(guid), 1u) << guid;
    EXPECT_TRUE(logs.Contains("SpecialMonsterDieLogic ActNetSpecialFishDie: net type -1 fish 31 dropped, an "
                              "earlier result took it"));
}

// The scripts kill the own fish of a death that took it, never one the
// dispatcher killed at once.
TEST_F(SpecialDeathTest, TheStartSaysWhetherADeathTookTheFish) {
    EXPECT_FALSE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, Fish({51}), false, 0)) << "no roots";
    logic().RegisterLogicFun(game);
    EXPECT_TRUE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_HeiDong, Fish({52}), false, 0));
    // A hole is already running, so this one is refused and its fish killed at once.
    EXPECT_FALSE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_HeiDong, Fish({53}), false, 0));
    EXPECT_TRUE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, Fish({54}), false, 0));
    // False covers two outcomes: 51 and 53 were killed by the dispatcher, while 55 belongs to a
    // type it does not handle and is left alive. A caller cannot read false as proof of a kill.
    EXPECT_FALSE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_King, Fish({55}), false, 0));
    EXPECT_FALSE(logic().ActSpecialFishDie(1, SpecialFishType::Fish_NengLiang, Fish({56}), true, 0));
    EXPECT_EQ(Killed(51), 1u);
    EXPECT_EQ(Killed(53), 1u);
    EXPECT_EQ(Killed(52) + Killed(54) + Killed(55), 0u);
}

TEST_F(SpecialDeathTest, OneBlackHoleAtATimeSettledByItsOwnPlayer) {
    // The hole is started for chair 1 but settled by player id, so p1 needs a seat for the two to
    // match.
    SeatManager::instance().SetChairId("p1", 1);
    logic().RegisterLogicFun(game);
    logic().FadeBlackHole("p1", 5);  // no hole: nothing
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_HeiDong, Fish({41}), false, 0);
    EXPECT_EQ(Killed(41), 0u) << "the scripts kill the hole's own fish";
    SpecialMonsterDie* hole = logic().SingleDie(SpecialFishType::Fish_HeiDong);
    ASSERT_NE(hole, nullptr);
    logic().ActSpecialFishDie(2, SpecialFishType::Fish_HeiDong, Fish({42}), false, 0);
    EXPECT_EQ(Killed(42), 1u) << "a second hole kills at once";
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_HeiDong), hole);
    logic().ActNetSpecialFishDie(-4, Fish({43}), false);
    EXPECT_EQ(Killed(43), 1u);
    logic().FadeBlackHole("other", 100);
    // The same 0.8 s is enough to remove the hole after p1's own call, so its survival here is not
    // just a short wait.
    frames.Step(8);
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_HeiDong), hole) << "another player's settlement";
    logic().FadeBlackHole("p1", 100);
    frames.Step(8);
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_HeiDong), nullptr);
    // The fixture's teardown does not touch SeatManager, so p1 is unseated here to keep the chair
    // out of later tests.
    SeatManager::instance().SetChairId("p1", -1);
}

TEST_F(SpecialDeathTest, IceRestartsEnergyLogsAndGoesBadInputKillsAtOnce) {
    logic().RegisterLogicFun(game);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, Fish({51}), false, 0);
    auto* ice = static_cast<IceFisDieLogic*>(logic().SingleDie(SpecialFishType::Fish_Ice));
    ASSERT_NE(ice, nullptr);
    frames.Step(60);
    // Six seconds in, a second ice death reuses the running object and sets its time back to 10 s.
    // The 110 steps after it make 11 s, enough to run that out.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, Fish({52}), false, 0);
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_Ice), ice);
    EXPECT_FLOAT_EQ(ice->remaining(), 10.0f);
    frames.Step(110);
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_Ice), nullptr);

    logic().ActSpecialFishDie(1, SpecialFishType::Fish_NengLiang, Fish({53}), false, 0);
    EXPECT_TRUE(logs.Contains("NengLiangFishDieLogic ActFishDie not imp!!!"));
    frames.Step();
    EXPECT_TRUE(DeathNames().empty()) << "the energy stub does not stay";

    // Two victims allow own indices 0 and 1, so 2 is the first one out of range; the fish still
    // die instead of being lost.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, Fish({54, 55}), false, 2);
    EXPECT_EQ(Killed(54), 1u);
    EXPECT_TRUE(logs.Contains("own index 2 outside 2 victims"));
    // This overload takes a plain number and a script value, so it has to cope with types beyond
    // the enum: 26 lies just past the range walked by the table test.
    logic().ActSpecialFishDie(1, 26, Victim::ListToValue(Fish({56})), false, 0);
    EXPECT_EQ(Killed(56), 1u);
    // An empty value yields no victims, which is logged and leaves nothing to kill.
    logic().ActSpecialFishDie(1, 7, engine::Value(), false, 0);
    EXPECT_TRUE(logs.Contains("ActSpecialFishDie: no victims"));
}

TEST_F(SpecialDeathTest, DestroyingTheRootsEmptiesTheMapsAndScriptsDriveItAll) {
    auto& lua = LuaManager::GetInstance().state();
    lua.SetGlobal("parent", engine::Value(static_cast<engine::Object*>(game)));
    lua.SetGlobal("victims", Victim::ListToValue(Fish({61, 62})));
    // The scripts start a bomb with own index 0 and a hole with own index 1. The third call, with
    // an unknown type and nil for the victims, must leave those two entries alone.
    lua.DoString(R"(
        local l = SpecialMonsterDieLogic.instance
        l:RegisterLogicFun(parent)
        l:ActSpecialFishDie(1, 7, victims, false, 0)
        l:ActSpecialFishDie(1, 6, victims, false, 1)
        l:ActSpecialFishDie(1, 99, nil, false, 0)
    )",
                 "=deaths");
    EXPECT_EQ(logic().BombDies().size(), 1u);
    EXPECT_NE(logic().SingleDie(SpecialFishType::Fish_HeiDong), nullptr);
    lua.DoString("SpecialMonsterDieLogic.instance:CancelLogicFun()", "=deaths");
    // The entries are checked one frame after the cancel, once the destruction of the roots has
    // gone through.
    frames.Step();
    EXPECT_TRUE(logic().BombDies().empty());
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_HeiDong), nullptr);
    // The script globals still refer to this test's game panel, so the Lua state is closed before
    // the fixture goes down.
    LuaManager::Close();
}

TEST_F(SpecialDeathTest, TheStubDeathsLogTheirStartAndEndWhenTold) {
    auto* bulletObj = engine::SceneObject::Create("bullet");
    auto* bullet = bulletObj->AddComponent<BulletFishDieLogic>();
    auto* timeObj = engine::SceneObject::Create("time");
    auto* time = timeObj->AddComponent<TimeFishDieLogic>();
    // The scale is zero as soon as the component is added, so these stubs stay invisible before
    // ActFishDie is called.
    EXPECT_EQ(bulletObj->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(timeObj->transform().localScale(), engine::Vector3(0, 0, 0));
    bullet->ActFishDie(Victim{}, 3);
    time->ActFishDie(Victim{}, 1.5f);
    EXPECT_TRUE(logs.Contains("BulletFishDieLogic ActFishDie Not Imp !!!"));
    EXPECT_TRUE(logs.Contains("TimeFishDieLogic ActFishDie NOT IMP!!!"));
    // After the step below the raw pointers are dead, so weak references are taken first to ask
    // whether the objects are gone.
    engine::Ref<engine::SceneObject> b = bulletObj, t = timeObj;
    bullet->AddBullet();
    time->Finish();
    frames.Step();
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(t.Get(), nullptr);

    auto& stub = SpecialDieStub::instance();
    stub.held = engine::SceneObject::Create("held");
    stub.count = 4;
    // A start resets the count from 4 to 0 and does not make the stub report itself as showing.
    stub.ActFishDie(Victim{});
    EXPECT_EQ(stub.count, 0);
    EXPECT_FALSE(stub.IsShowing());
    engine::Ref<engine::SceneObject> held = stub.held;
    stub.Clear();
    frames.Step();
    EXPECT_EQ(held.Get(), nullptr);
    // Nothing is expected of this call except that it returns.
    SpecialDieNoop::instance().ActFishDie(Victim{});
}

}  // namespace
}  // namespace client
