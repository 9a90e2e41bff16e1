// The fish-net reports: buckets of (factor, net type), what each request
// carries on the wire, the cool-down and the clearing events.
#include <gtest/gtest.h>

#include "../../fish/world/FishWorldFixture.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/RoomSyncMgr.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaCallHelper.h"
#include "support/CapturedSends.h"

namespace client::fishtest {
namespace {

using testsupport::Ints;
using testsupport::VictimTags;

// Nets are queued with AddNet and leave through Update, and the requests are captured so that
// their fields can be read. The row for fish type 1 is added before a test creates a fish of that
// type.
class FireNetCacheTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        Row(1, 201, 53);
        cache.Clear();
        cache.Init();
        // This stub counts its calls, so a test can tell how often a flush reaches the script.
        lua.DoString(
            "FireCache = { flushes = 0 } function FireCache.SendFireData() FireCache.flushes = "
            "FireCache.flushes + 1 end");
        LuaCallHelper::SetState(&lua);
    }
    void TearDown() override {
        // The cache is one instance shared by the tests, so a running cool-down would delay the
        // first report of the next one. Clearing first leaves the Update below nothing to send.
        cache.Clear();
        cache.Update(1.0f);  // the cool-down runs out
        // The helper has to let go of the state before lua, a member of this fixture, is
        // destroyed.
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    MonsterUnit* Fish(std::int32_t guid, float vx = 0.5f, float vy = 0.5f) {
        MonsterUnit* f = Create(guid, 1);
        // Without movement the fish stays where it is placed, which keeps the reported positions
        // predictable.
        f->DisableMovement(true);
        PlaceAt(f, vx, vy);
        return f;
    }
    // Runs out any cool-down, then flushes.
    std::vector<testsupport::CapturedSends::Request> Flush() {
        // One second is longer than the cool-down, so this single call both ends it and sends. The
        // result also holds requests captured earlier, unless sent was cleared in between.
        cache.Update(1.0f);
        return sent.Named("fish_net");
    }

    FireNetCache& cache = FireNetCache::instance();
    engine::LuaState lua;
    testsupport::CapturedSends sent;
};

TEST_F(FireNetCacheTest, NetsOfOneBucketShareOneRequestAndEachFishIsSentOncePerSpot) {
    MonsterUnit* a = Fish(100);
    MonsterUnit* b = Fish(105, 0.6f, 0.6f);
    cache.AddNet(10, 1, {a}, 7);
    cache.AddNet(10, 1, {a, b}, 8);
    // The same fish on its weak point is a victim of its own, one tag up.
    a->isHitWeakPoint = true;
    // The weak point flag is read when the net is added and not at the flush: the earlier nets
    // keep tag 100 for this fish, and this one adds 101.
    cache.AddNet(10, 1, {a}, 9);
    // A weak point of fish g and a body hit on fish g + 1 are two victims.
    MonsterUnit* next = Fish(101, 0.4f, 0.4f);
    cache.AddNet(10, 1, {next}, 10);
    auto reqs = Flush();
    ASSERT_EQ(reqs.size(), 1u);
    const SpObject* r = reqs[0].value.get();
    // The second net's repeat of fish 100 is dropped. Tag 101 stands twice, once for the weak
    // point of fish 100 and once for the body of fish 101, so victims are told apart by fish and
    // spot and not by the tag alone.
    EXPECT_EQ(VictimTags(r), (std::vector<long long>{100, 105, 101, 101}));
    // Counts nets, not victims. A net whose fish was already listed still adds to the count and
    // keeps its fire id.
    EXPECT_EQ(SpObject::GetInt(r, "count"), 4);
    EXPECT_EQ(Ints(r, "fire_id"), (std::vector<long long>{7, 8, 9, 10}));
    EXPECT_EQ(SpObject::GetInt(r, "net_type"), 1);
    EXPECT_EQ(SpObject::GetInt(r, "factor"), 10);
    EXPECT_EQ(SpObject::GetInt(r, "is_combo_net"), 0);
    ASSERT_NE(r->Find("violent"), nullptr);
    EXPECT_FALSE(SpObject::GetBool(r, "violent", true));
    EXPECT_FALSE(SpObject::GetBool(r, "fire_enhance", true));
    EXPECT_EQ(SpObject::GetInt(r, "frozen"), 0);
    EXPECT_EQ(lua.DoString("return FireCache.flushes")[0].AsInt(), 1);
}

TEST_F(FireNetCacheTest, BucketsGoOutInTheOrderTheyWereMadeWithPositionsTimes100000) {
    MonsterUnit* a = Fish(100);
    a->selfTrans()->SetPosition({0.123456f, -1.5f, 2});
    a->Frozen = 1;
    cache.AddNet(20, 1, {a}, 3);
    cache.AddNet(10, 1, {a}, 4);
    cache.AddNet(20, -1, {a}, -1);  // a bomb's net: no fire id
    auto reqs = Flush();
    // Factor and net type together choose the bucket: (20, 1), (10, 1) and (20, -1) make three
    // requests although two of them share a factor.
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "factor"), 20);
    EXPECT_EQ(SpObject::GetInt(reqs[1].value, "factor"), 10);
    EXPECT_EQ(SpObject::GetInt(reqs[2].value, "net_type"), -1);
    EXPECT_EQ(reqs[2].value->Find("fire_id"), nullptr);
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "frozen"), 1);
    const auto victims = SpObject::GetObjectList(reqs[0].value, "victims");
    ASSERT_EQ(victims.size(), 1u);
    const SpObject* pos = victims[0]->Find("pos");
    // 0.123456 * 100000 is 12345.6, and the fraction is cut off rather than rounded.
    EXPECT_EQ(SpObject::GetInt(pos, "x"), 12345);
    EXPECT_EQ(SpObject::GetInt(pos, "y"), -150000);
    EXPECT_EQ(SpObject::GetInt(pos, "z"), 200000);
    EXPECT_EQ(SpObject::GetInt(victims[0], "type"), 1);
    // Out of range and not a number stay inside the wire's integers.
    EXPECT_EQ(FireNetCache::WireCoord(1e9f), 2147483647);
    // -0.9 is cut toward zero; rounding down would give -1.
    EXPECT_EQ(FireNetCache::WireCoord(-0.000009f), 0);
}

TEST_F(FireNetCacheTest, DeadOrMissingFishStillCountAndLeavingDropsWhatIsPending) {
    MonsterUnit* a = Fish(100);
    a->ToDead();  // dying fish are still reported
    MonsterUnit* b = Fish(105);
    // Unlike ToDead, Die takes the fish out of the report, so its tag 105 is missing below.
    b->Die(0);
    cache.AddNet(10, 1, {b, nullptr}, 5);
    cache.AddNet(10, 1, {a}, 0);
    auto reqs = Flush();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(VictimTags(reqs[0].value.get()), (std::vector<long long>{100}));
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "count"), 2);
    // The fire id 0 of the second net is left out, as -1 is for a bomb's net, while the id of the
    // net without a reportable fish is kept.
    EXPECT_EQ(Ints(reqs[0].value.get(), "fire_id"), (std::vector<long long>{5}));

    sent.Clear();
    // Ends the cool-down started by the flush, so that the short Update below can send at once.
    cache.Update(1.0f);
    cache.AddNet(10, 1, {b}, 6);
    cache.Update(0.01f);  // only dead fish: the request goes out with no victims
    ASSERT_EQ(sent.Named("fish_net").size(), 1u);
    EXPECT_TRUE(VictimTags(sent.all()[0].value.get()).empty());

    sent.Clear();
    cache.Update(1.0f);
    for (const char* leaving : {"SELF_LEAVE_ROOM", "RELOGIN"}) {
        // Filled again for each event, so that each one has to empty the buckets by itself.
        cache.AddNet(10, 1, {a}, 7);
        EventDispatcher::instance().DispatchEvent(leaving, {});
        EXPECT_TRUE(cache.buckets().empty()) << leaving;
    }
    cache.Update(1.0f);
    EXPECT_TRUE(sent.all().empty());
}

TEST_F(FireNetCacheTest, AQuietSpellSendsOnTheNextFrameAndLaterHitsWaitForTheCoolDown) {
    MonsterUnit* a = Fish(100);
    ClassicRoomMgr::instance().playing = false;
    RoomSyncMgr& room = RoomSyncMgr::instance();
    room.Init();
    cache.AddNet(10, 1, {a}, 1);
    // 50 * 0.02 is a full second, longer than the cool-down, yet the net stays queued because the
    // room does not drive the cache while playing is false.
    for (int i = 0; i < 50; ++i) room.Update(0.02f);
    EXPECT_TRUE(sent.all().empty()) << "nothing goes out outside a room";

    ClassicRoomMgr::instance().playing = true;
    room.Update(0.02f);
    EXPECT_EQ(sent.Named("fish_net").size(), 1u) << "the first hit goes at once";
    cache.AddNet(10, 1, {a}, 2);
    int frames = 0;
    // The limit of 100 frames ends the loop if no second request comes.
    while (sent.Named("fish_net").size() < 2 && frames < 100) {
        room.Update(0.02f);
        ++frames;
    }
    // 0.5 / 0.02 = 25 frames.
    EXPECT_EQ(frames, 25) << "the next waits out the 0.5 s";
    // Out of the room the cool-down stands still.
    cache.AddNet(10, 1, {a}, 3);
    ClassicRoomMgr::instance().playing = false;
    for (int i = 0; i < 50; ++i) room.Update(0.02f);
    // The second request set the cool-down to its full length, and a second spent outside the room
    // takes nothing off it.
    EXPECT_EQ(cache.coolDown(), FireNetCache::kCoolDown);
    EXPECT_EQ(sent.Named("fish_net").size(), 2u);
    cache.Clear();
}

TEST_F(FireNetCacheTest, AFailingScriptIsLoggedAndTheRequestsStillGo) {
    lua.DoString("function FireCache.SendFireData() error('no shots kept') end");
    cache.AddNet(10, 1, {Fish(100)}, 1);
    EXPECT_EQ(Flush().size(), 1u);
    EXPECT_TRUE(log.Contains("FireNetCache SendFishNet: FireCache.SendFireData failed"));
}

TEST_F(FireNetCacheTest, WithTheConnectionDownAReportIsLoggedAndDropped) {
    // A null sender puts the capture out of the way, so the report goes to the game connection.
    FireNetCache::SetSender(nullptr);  // the game connection, which is not there
    cache.AddNet(10, 1, {Fish(100)}, 1);
    cache.Update(1.0f);
    EXPECT_TRUE(log.Contains("FireNetCache: the game connection is down, fish_net not sent"));
    EXPECT_TRUE(cache.buckets().empty()) << "not kept for later";
}

}  // namespace
}  // namespace client::fishtest
