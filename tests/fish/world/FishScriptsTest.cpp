// The fish world as the scripts see it: the sample's Fish.lua following
// the fish that come and go and killing a net's victims, and the handles,
// records and lists that cross between the scripts and the fish world.
#include "FishWorldFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/core/Registrations.h"
#include "support/SampleContent.h"

namespace client::fishtest {
namespace {

class FishScriptsTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        RegisterAllScripts(lua);
        LuaCallHelper::SetState(&lua);
        Row(1, 201, 53).bonus = 7;
    }
    // The scripts' handlers stay registered, inert once their state has closed.
    void TearDown() override {
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    engine::LuaState lua;
};

TEST_F(FishScriptsTest, FishLuaFollowsTheFishAndKillsANetsVictims) {
    lua.DoString(
        testsupport::ReadText(testsupport::SourceDir() / "resources/sample/lua/lua_scripts/Fish.lua"),
        "=Fish.lua");
    MonsterUnit* fish = Create(100, 1);
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(log.Contains("Fish: fish 100 of kind 1 on the table"));

    auto victim = SpObject::Table({"type", 1, "tag_id", 100, "bonus", SpObject::NewLong(7)});
    MonsterSpawnMgr::instance().OnTableFishNetResult(SpObject::Table(
        {"net_type", 1, "victims", SpObject::Array({victim}), "chair_id", 0, "factor", 10, "error_code", 0}));
    EXPECT_TRUE(log.Contains("Fish: net result of chair 0: 1 victims"));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].bonus, 70);
    EXPECT_EQ(rewards[0].tagId, 100);
    EXPECT_TRUE(log.Contains("Fish: fish 100 of kind 1 left the table"));
    // The scripts take no fish over.
    EXPECT_EQ(lua.Call("BossLogic.DelaySpwanFish", {Value(1), Value(1), Value(1)})->at(0).AsBool(), false);
}

TEST_F(FishScriptsTest, UnitsVictimsAndListsCrossToTheScriptsAndBack) {
    MonsterUnit* fish = Create(100, 1);
    lua.DoString(R"(
        local mgr = MonsterMgr.instance
        local u = mgr:GetMonsterUnitByGuid(100)
        seen = { guid = u.guid, id = u.id, normal = u.monsterState == MonsterState.Normal,
                 count = mgr:GetMonsterCount(), offset = MonsterMgr.kFishTagOffsetInClassic,
                 listed = mgr.monsterDic[100] == u, root = mgr.monsterRoot ~= nil }
        u:RegistCtrlerEvent("HELLO", function(a, b) seen.hello = a + b end)
        held = u
        local v = Victim.New()
        v.type = 1
        v.tagId = 100
        v.bonus = 3
        v.chair_id = 0
        mgr:KillMonsters({ v })
    )");
    auto seen = [&](const char* key) { return lua.GetGlobal(std::string("seen.") + key); };
    EXPECT_EQ(seen("guid").AsInt(), 100);
    EXPECT_EQ(seen("id").AsInt(), 1);
    EXPECT_TRUE(seen("normal").AsBool());
    EXPECT_EQ(seen("count").AsInt(), 1);
    EXPECT_EQ(seen("offset").AsInt(), 5);
    EXPECT_TRUE(seen("listed").AsBool());
    EXPECT_TRUE(seen("root").AsBool());
    ASSERT_EQ(rewards.size(), 1u);  // a table of victims kills as a list does
    EXPECT_EQ(rewards[0].bonus, 3);

    // The script's handler hears the unit's bus.
    fish->DispatchCtrlerEvent("HELLO", {Value(2), Value(3)});
    EXPECT_EQ(seen("hello").AsInt(), 5);
    // A unit whose object is gone reads as gone in the scripts too.
    engine::Destroy(fish->gameObject());
    Frame();
    EXPECT_TRUE(lua.DoString("return IsNull(held)").at(0).AsBool());
    EXPECT_THROW(lua.DoString("return held.guid"), std::exception);
    // What is no list kills nothing, with a clear line.
    lua.DoString("MonsterMgr.instance:KillMonsters(42)");
    EXPECT_TRUE(log.Contains("MonsterMgr KillMonsters: not a list of victims"));
}

}  // namespace
}  // namespace client::fishtest
