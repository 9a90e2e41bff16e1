// The fish messages of the game server as the client decodes and routes
// them: spawns, fish-net results, scripted waves, troops, black-hole totals
// and octopus bonuses, well-formed and not.
#include <climits>

#include "FishWorldFixture.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpRpc.h"
#include "net/sproto/SpStream.h"
#include "rewards/SpecialMonsterDieLogic.h"

namespace client::fishtest {
namespace {

using Sp = SpObject;

// Gives each test a server end that encodes, a client end that decodes and a dispatcher that calls
// the manager's handlers, so that a message takes the way it takes in the game. The static helpers
// build the message tables; NetResultVictims reads back what the manager made of them.
class MonsterSpawnMgrTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // Each end is created with the schema it receives, and the server is also attached to the
        // one it sends. The client sends nothing here and needs no Attach.
        server_ = SpRpc::Create(GameSchemas::ClientToServer(), GameSchemas::kPackageType);
        server_->Attach(GameSchemas::ServerToClient());
        client_ = SpRpc::Create(GameSchemas::ServerToClient(), GameSchemas::kPackageType);
        dispatcher_ = std::make_unique<NetMsgDispatcher>();
        MonsterSpawnMgr::instance().Init();
        // Kinds 1, 2 and 12 have rows, all on prefab 201 and path 53. Kind 77 is left without one
        // on purpose and serves as the unknown kind.
        Row(1, 201, 53).bonus = 7;
        Row(2, 201, 53);
        Row(12, 201, 53);
        // The black-hole totals pile up in a singleton; those of an earlier test would upset the
        // count of two below.
        SpecialMonsterDieLogic::instance().ResetForTests();
    }
    void TearDown() override {
        // The Lua states are locals of the test bodies and are gone by now, so the helper must not
        // keep its pointer to one into the next test.
        LuaCallHelper::SetState(nullptr);
        dispatcher_.reset();
        FishWorldTest::TearDown();
    }
    // The message as the server encodes it and the client decodes and routes it.
    void Deliver(const std::string& name, const SpObjectPtr& value) {
        auto packed = server_->PackRequest(name, value.get(), 0);
        // The message starts at Offset inside the packed buffer, so both the offset and the length
        // are needed to cut it out.
        SpStream frame = SpStream::FromBytes(std::span<const uint8_t>(packed->Buffer() + packed->Offset(),
                                                                      static_cast<size_t>(packed->Length())));
        auto result = client_->DispatchNative(frame);
        // A failed assertion leaves only this helper, not the test that called it; the name in the
        // output tells which message it was.
        ASSERT_TRUE(result && result->Protocol) << name;
        dispatcher_->onRecvData(*result);
    }
    static SpObjectPtr Spawn(std::initializer_list<SpObjectPtr> entries) {
        auto list = Sp::NewArray(static_cast<int>(entries.size()));
        for (const auto& e : entries) list->Append(e);
        return Sp::Table({"fishs", list});
    }
    // The quantity decides the route: 1 makes a single fish, more than 1 makes a cluster, which
    // goes to the stories.
    static SpObjectPtr Entry(int type, int tag, int path, int quantity) {
        return Sp::Table({"type", type, "tag_id", tag, "path_id", path, "quantity", quantity});
    }
    // Positions travel as whole thousandths: 1500, -2500 and 3000 arrive as 1.5, -2.5 and 3. The
    // bonus is the amount before the factor, so 7 becomes 70 in a result with factor 10.
    static SpObjectPtr VictimRecord(int type, int tag, std::int64_t bonus) {
        return Sp::Table({"type", type, "tag_id", tag, "pos", Sp::Table({"x", 1500, "y", -2500, "z", 3000}),
                          "bonus", Sp::NewLong(bonus)});
    }
    // Without victims the field is left out altogether, which is not the same as an empty list:
    // the first raises ON_FISH_NET_EMPTY, the second the combo and the result events.
    static SpObjectPtr Result(std::initializer_list<SpObjectPtr> victims, bool withVictims = true) {
        auto t =
            Sp::Table({"net_type", 2, "chair_id", 0, "factor", 10, "frozen", 0, "combo", 3, "error_code", 0});
        if (withVictims) {
            auto list = Sp::NewArray(static_cast<int>(victims.size()));
            for (const auto& v : victims) list->Append(v);
            t->Insert("victims", list);
        }
        return t;
    }
    // The victims are the fourth value of the result event. An absent event, a wrong number of
    // values or an unreadable list all give an empty vector, so callers check the size before they
    // index.
    std::vector<Victim> NetResultVictims() const {
        auto values = spy.Last("ON_FISH_NET_RESULT");
        if (!values || values->size() != 4) return {};
        return Victim::ListFromValue((*values)[3]).value_or(std::vector<Victim>{});
    }

private:
    std::unique_ptr<SpRpc> server_;
    std::unique_ptr<SpRpc> client_;
    std::unique_ptr<NetMsgDispatcher> dispatcher_;
};

TEST_F(MonsterSpawnMgrTest, InitRegistersEveryHandlerOnce) {
    // SetUp has already called Init, so this is the second call; a handler added twice would be
    // counted as 2.
    MonsterSpawnMgr::instance().Init();
    for (const char* name : {"spawn_fish_classic", "table_fish_net_result", "spawn_fish_script",
                             "spawn_small_troop", "black_hole_total_score"})
        EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Request, name), 1u) << name;
    // No handler stands under this name, which is why the octopus test calls OnOctopusBonus
    // directly and not through Deliver.
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Request, "octopus_bonus"), 0u);
}

TEST_F(MonsterSpawnMgrTest, SpawnEntriesBecomeFishClustersOrNothing) {
    // Three entries, three outcomes: a fish, a kind without a row and a cluster of three. The bad
    // entry in the middle must not keep the one after it from being handled.
    Deliver("spawn_fish_classic", Spawn({Entry(1, 100, 53, 1), Entry(77, 105, 53, 1), Entry(2, 110, 53, 3)}));
    EXPECT_NE(mgr().GetMonsterUnitByGuid(100), nullptr);
    EXPECT_TRUE(log.Contains("null == cfg, monsterId: 77"));
    // Checked whether or not the fish came; a cluster goes to the stories.
    EXPECT_EQ(spy.Count("SPECIAL_FISH_FIRST_SHOW_CHECK"), 2u);
    EXPECT_TRUE(log.Contains("StoryManager CreateClusterFish cluster_id = 0, fishID = 2, fishNum = 3"));
    // Only fish 100 is registered: kind 77 failed, and the cluster request added no fish to the
    // manager.
    EXPECT_EQ(mgr().GetMonsterCount(), 1);

    // While spawning is off only kind 12 still comes, single or in clusters.
    MonsterSpawnMgr::instance().SetCanSpawn(false);
    // This kind is the exception to the closed gate, so of the three entries below the one of kind
    // 1 is refused and the two of kind 12 pass.
    MonsterSpawnMgr::instance().canSpawnFishId = 12;
    Deliver("spawn_fish_classic",
            Spawn({Entry(1, 200, 53, 1), Entry(12, 205, 53, 1), Entry(12, 210, 53, 4)}));
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(200), nullptr);
    EXPECT_NE(mgr().GetMonsterUnitByGuid(205), nullptr);
    EXPECT_TRUE(log.Contains("StoryManager CreateClusterFish cluster_id = 0, fishID = 12, fishNum = 4"));
    // The manager is a singleton and the parts that follow need spawning, so the gate is opened
    // again; the story state is put back for the same reason.
    MonsterSpawnMgr::instance().SetCanSpawn(true);

    // A story on screen drops the whole message.
    StoryManager::instance().SetStoryState(StoryState::Appeared);
    Deliver("spawn_fish_classic", Spawn({Entry(1, 300, 53, 1)}));
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(300), nullptr);
    StoryManager::instance().SetStoryState(StoryState::None);

    // Without fishs: the yellow line; an entry without its tag: logged, and
    // the fish comes under tag 0.
    Deliver("spawn_fish_classic", Sp::Table({}));
    EXPECT_TRUE(log.Contains("OnSpawnFishClassic spawn_fish_classic fishs is NULL"));
    Deliver("spawn_fish_classic", Spawn({Sp::Table({"type", 1, "path_id", 53, "quantity", 1})}));
    EXPECT_TRUE(log.Contains("OnSpawnFishClassic an entry without tag_id, type = 1"));
    // A missing tag reads as 0, so the fish is registered under guid 0.
    EXPECT_NE(mgr().GetMonsterUnitByGuid(0), nullptr);
}

TEST_F(MonsterSpawnMgrTest, TheScriptsHookMayTakeAFishOver) {
    engine::LuaState lua;
    LuaCallHelper::SetState(&lua);
    // The hook answers true for tag 100 alone. True means that the script takes the fish over, so
    // the manager neither creates it nor raises the first-show check for it.
    lua.DoString(R"(
        BossLogic = { DelaySpwanFish = function(tag, type, path) return tag == 100 end }
    )");
    Deliver("spawn_fish_classic", Spawn({Entry(1, 100, 53, 1), Entry(1, 105, 53, 1)}));
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);
    EXPECT_NE(mgr().GetMonsterUnitByGuid(105), nullptr);
    // One check for two entries: the one for fish 105, which the hook let through.
    EXPECT_EQ(spy.Count("SPECIAL_FISH_FIRST_SHOW_CHECK"), 1u);
    // A failing hook takes nothing: the fish comes.
    lua.DoString("BossLogic.DelaySpwanFish = nil");
    MonsterSpawnMgr::instance().ResetForTests();
    MonsterSpawnMgr::instance().Init();
    lua.DoString("BossLogic.DelaySpwanFish = function() error('boom') end");
    Deliver("spawn_fish_classic", Spawn({Entry(1, 110, 53, 1)}));
    EXPECT_NE(mgr().GetMonsterUnitByGuid(110), nullptr);
    // The script's error is caught and logged, and the answer counts as a no, so a broken script
    // cannot stop the spawning.
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr BossLogic.DelaySpwanFish failed"));
}

// The victims of one result go through in two layers: each is announced on its own, then the combo
// and the complete list follow once. The first victim lacks its transformation type and disagrees
// with the local fish, the second is complete and carries items.
TEST_F(MonsterSpawnMgrTest, AResultBecomesVictimsAndEventsInOrder) {
    MonsterUnit* live = Create(100, 1);
    auto transformed = VictimRecord(2, 100, 5);  // the local fish 100 is of kind 1
    transformed->Insert("transform_info", Sp::Table({"tag_id", 900}));
    auto withItems = VictimRecord(1, 105, 7);
    withItems->Insert("item_bonus", Sp::Array({5, 6}));
    withItems->Insert("item_count", Sp::Array({1, 2}));
    // The only difference from the first victim's transformation that matters is transform_type:
    // with it the victim can transform, without it not.
    withItems->Insert("transform_info", Sp::Table({"tag_id", 905, "transform_type", 2}));
    // This drops the creation event of the local fish, so that the list of names below starts with
    // the result.
    spy.Clear();
    Deliver("table_fish_net_result", Result({transformed, withItems}));

    EXPECT_EQ(spy.Names(),
              (std::vector<std::string>{"ON_TABLE_FISH_NET_RESULT", "ON_TABLE_FISH_NET_RESULT",
                                        "ON_FISH_NET_DROP", "PLAYER_FISH_NET_COMBO", "ON_FISH_NET_RESULT"}));
    // The values are the chair, the factor and the bonus already multiplied, 7 x 10 = 70, as a
    // 64-bit number.
    EXPECT_EQ(spy.seen()[1].values, (ValueList{Value(0), Value(10), Value(std::int64_t{70})}));
    // The first victim has no items, so the one drop event belongs to the second. It carries the
    // chair, the position and, as its fifth value, the item ids in a native vector.
    EXPECT_EQ(spy.seen()[2].values[0], Value(0));
    EXPECT_EQ(spy.seen()[2].values[1], Value(1.5f));
    EXPECT_EQ(*spy.seen()[2].values[4].AsNative<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(spy.Last("PLAYER_FISH_NET_COMBO"), (ValueList{Value(0), Value(3)}));
    // The disagreement between the local kind and the server's is only logged; the victim still
    // appears in the result.
    EXPECT_TRUE(log.Contains("Fish local type = 1, but fish net type = 2"));
    const ValueList result = *spy.Last("ON_FISH_NET_RESULT");
    EXPECT_EQ(result[0], Value(2));
    EXPECT_EQ(result[2], Value(10));

    std::vector<Victim> v = NetResultVictims();
    ASSERT_EQ(v.size(), 2u);
    // The server's 5 times the factor of 10.
    EXPECT_EQ(v[0].bonus, 50);
    EXPECT_EQ(v[1].bonus, 70);  // 7 x 10
    EXPECT_EQ(v[0].x, 1.5f);
    EXPECT_EQ(v[0].y, -2.5f);
    EXPECT_EQ(v[0].z, 3.0f);
    // Net type, chair and factor stand once in the message and are copied into each victim, so
    // that a victim can be handled later without its message.
    EXPECT_EQ(v[0].net_type, 2);
    EXPECT_EQ(v[0].chair_id, 0);
    EXPECT_EQ(v[0].factor, 10);
    // A transformation lacking its type keeps the minimum there.
    EXPECT_EQ(v[0].transformInfo.tag_id, 900);
    EXPECT_EQ(v[0].transformInfo.transform_type, INT_MIN);
    EXPECT_FALSE(v[0].isCanTransform());
    EXPECT_TRUE(v[1].isCanTransform());
    // Items that were not sent stay unset and are not an empty list.
    EXPECT_FALSE(v[0].itemId);
    EXPECT_EQ(*v[1].itemCount, (std::vector<std::int32_t>{1, 2}));
    // Nothing died yet: the scripts start the deaths.
    EXPECT_EQ(live->monsterState, MonsterState::Normal);
}

TEST_F(MonsterSpawnMgrTest, ResultsOfEveryShape) {
    struct Case {
        std::string what;
        SpObjectPtr message;
        std::vector<std::string> events;
        // An empty line means that the case expects nothing in particular in the log, and the
        // check is skipped.
        std::string line;
    };
    auto noCode = Result({VictimRecord(1, 100, 7)});
    // Setting a field to null stands for a message without it: the missing code is then reported
    // as -1, not taken for the 0 of success.
    noCode->Set("error_code", nullptr);
    auto failed = Result({VictimRecord(1, 100, 7)});
    failed->Insert("error_code", 5);
    auto noFactor = Result({VictimRecord(1, 100, 7)});
    noFactor->Set("factor", nullptr);
    auto badItems = VictimRecord(1, 100, 7);
    // A text in a list of whole numbers cannot pass the encoder, so this victim is used only in
    // the direct call below the loop.
    badItems->Insert("item_bonus", Sp::Array({"x"}));
    auto noTag = Sp::Table({"type", 1, "bonus", Sp::NewLong(7)});
    // The order counts: the checks after the loop read what the last case left in the spy and what
    // the last failing case left in the script.
    const std::vector<Case> cases = {
        {"no error_code is error -1", noCode, {}, "OnTableFishNetResult Error: -1"},
        {"an error code", failed, {}, "OnTableFishNetResult Error: 5"},
        {"no factor", noFactor, {}, "OnTableFishNetResult a result without factor, dropped"},
        {"no victims", Result({}, false), {"ON_FISH_NET_EMPTY"}, ""},
        {"empty victims", Result({}), {"PLAYER_FISH_NET_COMBO", "ON_FISH_NET_RESULT"}, ""},
        {"a victim without a tag",
         Result({noTag}),
         {"ON_TABLE_FISH_NET_RESULT", "PLAYER_FISH_NET_COMBO", "ON_FISH_NET_RESULT"},
         "OnTableFishNetResult a victim without tag_id, type = 1"},
    };
    engine::LuaState lua;
    LuaCallHelper::SetState(&lua);
    lua.DoString(
        R"(RoomGameMgrHelper = { OnTableFishNetResultError = function(code) lastError = code end })");
    for (const Case& c : cases) {
        spy.Clear();
        log.Clear();
        Deliver("table_fish_net_result", c.message);
        EXPECT_EQ(spy.Names(), c.events) << c.what;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.what;
        }
    }
    // The first case reported -1 and the second 5; the cases after them reported no error, so 5
    // remains.
    EXPECT_EQ(lua.GetGlobal("lastError").AsInt(), 5);
    ASSERT_EQ(NetResultVictims().size(), 1u);
    EXPECT_EQ(NetResultVictims().front().tagId, 0);  // the victim without a tag keeps 0
    // A victim the codec could never give (built by hand): the whole result
    // is dropped, nothing half announced.
    spy.Clear();
    // The good victim stands before the bad one. As no event is seen even for it, the whole list
    // must be read before the first announcement.
    MonsterSpawnMgr::instance().OnTableFishNetResult(Result({VictimRecord(1, 105, 7), badItems}));
    EXPECT_TRUE(spy.seen().empty());
    EXPECT_TRUE(log.Contains("OnTableFishNetResult a malformed victim, dropped"));
    spy.Clear();
    Deliver("table_fish_net_result", Result({}, false));
    // The event begins with the net type 2, the chair 0 and the factor 10, so listeners learn
    // whose net came back empty.
    EXPECT_EQ(spy.Last("ON_FISH_NET_EMPTY"), (ValueList{Value(2), Value(0), Value(10), Value(0)}));

    // A net of a seat at the top of the table: its positions turn round.
    topSeat = true;
    Deliver("table_fish_net_result", Result({VictimRecord(1, 100, 7)}));
    std::vector<Victim> v = NetResultVictims();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].x, -1.5f);
    EXPECT_EQ(v[0].y, 2.5f);
    EXPECT_EQ(v[0].z, 3.0f);
}

TEST_F(MonsterSpawnMgrTest, ScriptedWavesTroopsAndBlackHoleTotals) {
    auto special = [](std::initializer_list<SpObjectPtr> list) {
        auto a = Sp::NewArray(static_cast<int>(list.size()));
        for (const auto& e : list) a->Append(e);
        return a;
    };
    Deliver("spawn_fish_script",
            Sp::Table({"id", 7, "tag", 500, "is_use_game_item", true, "specialfish",
                       special({Sp::Table({"fish_id", 20, "tag_id", 505}), Sp::Table({"fish_id", 30})})}));
    EXPECT_TRUE(
        log.Contains("MonsterSpawnMgr OnSpawnFishScript special_fish without tag_id, the entry is dropped"));
    // No story data is loaded for these ids, so the complaint about the missing story is the sign
    // that the request got as far as the story manager. Its absence further down is the sign that
    // a message was stopped before.
    EXPECT_TRUE(log.Contains("StoryManager CreateStory storydata not exist id = 7"));
    EXPECT_EQ(spy.Count("ON_SPAWN_FISH_SCRIPT"), 1u);
    // The missing tag stops the whole message, whereas a special fish without its tag costs just
    // that entry. The event count stays at 1.
    Deliver("spawn_fish_script", Sp::Table({"id", 7, "is_use_game_item", false}));
    EXPECT_TRUE(log.Contains("OnSpawnFishScript ARGS PARAM ILLEGE"));
    EXPECT_EQ(spy.Count("ON_SPAWN_FISH_SCRIPT"), 1u);

    Deliver("spawn_small_troop", Sp::Table({"troop_id", 3, "tag", 600}));
    EXPECT_TRUE(log.Contains("小鱼阵触发!!!"));
    EXPECT_TRUE(log.Contains("StoryManager CreateStory storydata not exist id = 3"));
    Deliver("spawn_small_troop", Sp::Table({"troop_id", 4}));
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr OnSpawnSamllTroop spawn_small_troop without tag, dropped"));
    EXPECT_FALSE(log.Contains("storydata not exist id = 4"));

    MonsterSpawnMgr::instance().SetCanSpawn(false);
    // Fresh ids are used because the log is not cleared; a line left by story 7 or 3 would blur
    // the check for absence.
    Deliver("spawn_fish_script", Sp::Table({"id", 8, "tag", 700, "is_use_game_item", false}));
    Deliver("spawn_small_troop", Sp::Table({"troop_id", 5, "tag", 800}));
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr OnSpawnFishScript Can't spawn fish"));
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr OnSpawnSamllTroop Can't spawn fish"));
    EXPECT_FALSE(log.Contains("storydata not exist id = 8"));
    MonsterSpawnMgr::instance().SetCanSpawn(true);

    // The score is far above 2147483647, the largest 32-bit number, so it arrives whole only if it
    // stays 64 bits wide all the way.
    Deliver("black_hole_total_score", Sp::Table({"uid", "10001", "score", Sp::NewLong(123456789012LL)}));
    // A message without fields is still recorded, with an empty uid and a score of 0.
    Deliver("black_hole_total_score", Sp::Table({}));
    const auto& totals = SpecialMonsterDieLogic::instance().blackHoleTotals();
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].uid, "10001");
    EXPECT_EQ(totals[0].score, 123456789012LL);
    EXPECT_EQ(totals[1].uid, "");
    EXPECT_EQ(totals[1].score, 0);
}

// Three calls change one thing at a time: a seated player with a living fish, an unknown player,
// an unknown fish. The event is sent in all three, and only the score depends on the seat.
TEST_F(MonsterSpawnMgrTest, AnOctopusBonusShowsItsScoreOnlyForASeatedPlayer) {
    MonsterUnit* fish = Create(100, 1);
    PlaceAt(fish, 0.5f, 0.5f);
    auto bonus = [](const char* uid, std::int64_t tag) {
        return Sp::Table({"tag", Sp::NewLong(tag), "bonus", Sp::NewLong(900), "uid", uid, "level", 2, "pt", 4,
                          "items", Sp::Array({Sp::Table({"id", 1, "quantity", 2})})});
    };
    MonsterSpawnMgr::instance().OnOctopusBonus(bonus("10001", 100));
    EXPECT_EQ(scores, (std::vector<std::int64_t>{900}));
    const Vector3 at = WorldAt(0.5f, 0.5f);
    // The values are the chair found for the uid, the bonus, the level, the pt, the place of the
    // fish and its kind. Chair and level are both 2 here, so this line alone does not tell them
    // apart.
    EXPECT_EQ(spy.Last("ON_OCTOPUS_BONUS"), (ValueList{Value(2), Value(std::int64_t{900}), Value(2), Value(4),
                                                       Value(at.x), Value(at.y), Value(at.z), Value(1)}));
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr OnOctopusBonus bonus = 900"));
    // Nobody of that uid sits at the table: logged, no score, chair -1.
    MonsterSpawnMgr::instance().OnOctopusBonus(bonus("nobody", 100));
    EXPECT_EQ(scores.size(), 1u);
    EXPECT_TRUE(log.Contains("MonsterSpawnMgr OnOctopusBonus no seated player of uid nobody"));
    EXPECT_EQ((*spy.Last("ON_OCTOPUS_BONUS"))[0], Value(-1));
    // No such fish: kind 10002 at the origin.
    MonsterSpawnMgr::instance().OnOctopusBonus(bonus("10001", 555));
    // The kind and the position are normally read from the fish with that tag, so without it both
    // fall back to fixed values.
    EXPECT_EQ((*spy.Last("ON_OCTOPUS_BONUS"))[7], Value(10002));
    EXPECT_EQ((*spy.Last("ON_OCTOPUS_BONUS"))[4], Value(0.0f));
}

}  // namespace
}  // namespace client::fishtest
