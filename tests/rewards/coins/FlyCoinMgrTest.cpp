// The fly-coin manager: the coin sound's throttle, the pools by type, the
// particle pool's bursts, the errors that stop a win, leaving the room, and
// a win thrown by the scripts.
#include "CoinFixture.h"
#include "effects/scene/RavoCoinParticle.h"
#include "engine/script/LuaBinder.h"
#include "rewards/coins/FlyCoinPool.h"
#include "rewards/coins/FlyCoinSpawner.h"
#include "startup/lua/LuaManager.h"

namespace client::cointest {
namespace {

using FlyCoinMgrTest = CoinTest;

TEST_F(FlyCoinMgrTest, TheCoinSoundThrottle) {
    mgr().SetCoinAudioSwitch(true);
    frames.Step(10);
    // Three kills at one instant: play, play, drop; a fourth 0.004 s later plays.
    EXPECT_TRUE(mgr().CheckCanPlayCoinAudio());
    EXPECT_TRUE(mgr().CheckCanPlayCoinAudio());
    EXPECT_FALSE(mgr().CheckCanPlayCoinAudio());
    frames.Step(1, 0.004f);
    EXPECT_TRUE(mgr().CheckCanPlayCoinAudio());
    EXPECT_FALSE(mgr().CheckCanPlayCoinAudio());
    mgr().SetCoinAudioSwitch(false);
    EXPECT_TRUE(mgr().CheckCanPlayCoinAudio());
}

TEST_F(FlyCoinMgrTest, PoolsFollowTheTypeForChairsOneToFour) {
    EXPECT_EQ(mgr().flyCoinType(), FlyCoinType::Coin);
    for (int chair = 1; chair <= 4; ++chair)
        EXPECT_NE(dynamic_cast<FlyCoinSpawner*>(mgr().GetPool(chair)), nullptr);
    EXPECT_EQ(mgr().GetPool(0), nullptr);
    EXPECT_EQ(mgr().GetPool(5), nullptr);
    EXPECT_EQ(mgr().coinRoot()->name(), "CoinUIRoot");
    mgr().SetFlyCoinType(FlyCoinType::Particle);
    EXPECT_NE(dynamic_cast<FlyCoinPool*>(mgr().GetPool(1)), nullptr);
    EXPECT_EQ(mgr().coinRoot()->name(), "CoinRoot");
    EXPECT_EQ(FlyCoinConfig::instance().GetCurrentRow()->flyCoinType, FlyCoinType::Particle);
    // The current type without pools builds them and selects its row.
    mgr().Reset();
    FlyCoinConfig::instance().SelectType(FlyCoinType::Star);
    mgr().SetFlyCoinType(FlyCoinType::Single);
    EXPECT_NE(mgr().GetPool(3), nullptr);
    EXPECT_EQ(FlyCoinConfig::instance().GetCurrentRow()->flyCoinType, FlyCoinType::Single);
}

TEST_F(FlyCoinMgrTest, AParticleBurstLandsOnTheIconAndIsReusedForTheNextWin) {
    mgr().SetFlyCoinType(FlyCoinType::Particle);
    auto* icon = Icon(1, {3, 1, 0});
    std::vector<std::int64_t> golds;
    auto win = [&](std::int64_t gold) {
        mgr().CreateFlyCoin(1, true, {0, 0, 0}, 4, 5, gold,
                            [&](const engine::ValueList& ud) { golds.push_back(ud[2].AsLong()); });
    };
    win(70);
    auto* burst = mgr().coinRoot()->GetComponentInChildren<RavoCoinParticle>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isTopSeat);
    EXPECT_EQ(burst->aimpos, icon->transform().position());
    ASSERT_TRUE(frames.StepUntil([&] { return !golds.empty(); }, 2000));
    EXPECT_EQ(golds, (std::vector<std::int64_t>{70}));
    EXPECT_FALSE(burst->sceneObject()->activeSelf());
    EXPECT_EQ(dynamic_cast<FlyCoinPool*>(mgr().GetPool(1))->parkedCount(), 1u);
    win(90);
    EXPECT_TRUE(burst->sceneObject()->activeSelf());  // the same object
    ASSERT_TRUE(frames.StepUntil([&] { return golds.size() == 2; }, 2000));
    EXPECT_EQ(golds.back(), 90);
    frames.Step(100);
    EXPECT_EQ(golds.size(), 2u);
}

TEST_F(FlyCoinMgrTest, ErrorsStopAWin) {
    bool called = false;
    auto cb = [&](const engine::ValueList&) { called = true; };
    mgr().CreateFlyCoin(7, false, {0, 0, 0}, 5, 10, 100, cb);
    EXPECT_TRUE(log.Contains("cant get flyCoinPool, chairId: 7"));
    mgr().SetFlyCoinType(FlyCoinType::Particle);
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 5, 10, 100, cb);
    EXPECT_TRUE(log.Contains("FlyCoinPool CreateFlyCoin m_coinTrans is null"));
    mgr().CreateJiangQuan({0, 0, 0}, 5, 10, 100);
    EXPECT_EQ(log.Count("FlyCoinPool CreateFlyCoin m_coinTrans is null"), 2u);
    Icon(1, {3, 0, 0});
    FlyCoinConfig::instance().SelectType(FlyCoinType::Coin);
    LoadTable("<root><item flyCoinType=\"Coin\"/></root>");
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 5, 10, 100, cb);
    EXPECT_TRUE(log.Contains("FlyCoinPool cfgData is null"));
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 0, 10, 100, cb);
    EXPECT_TRUE(log.Contains("FlyCoinMgr CreateFlyCoin coin count 0 <= 0, chairId: 1"));
    frames.Step(50);
    EXPECT_FALSE(called);
    EXPECT_EQ(mgr().coinRoot()->childCount(), 0);
}

// A coin without its animation or a burst without its particle is named
// once per resource, and the win still reports.
TEST_F(FlyCoinMgrTest, CoinsWithoutTheirComponentsAreNamedOnceAndTheWinStillReports) {
    int reports = 0;
    auto cb = [&](const engine::ValueList&) { ++reports; };
    Icon(3, {400, 300, 0}, static_cast<std::int64_t>(CoinResKind::Sliver));
    mgr().CreateFlyCoin(3, false, {0, 0, 0}, 2, 5, 10, cb);
    frames.Step(20);
    mgr().CreateFlyCoin(3, false, {0, 0, 0}, 2, 5, 10, cb);
    frames.Step(20);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(log.Count("FlyCoinSpawner: coin resource 274 has no FlyCoinAnimate"), 1u);

    mgr().SetFlyCoinType(FlyCoinType::Particle);
    Icon(1, {3, 0, 0}, static_cast<std::int64_t>(CoinResKind::Sliver));
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 2, 5, 10, cb);
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 2, 5, 10, cb);
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(log.Count("RavoCoinResPool: coin burst 527 has no RavoCoinParticle"), 1u);
}

TEST_F(FlyCoinMgrTest, BadIconEventsAreNamedAndChangeNothing) {
    auto* icon = engine::SceneObject::Create("Icon", gamePanel);
    auto& d = EventDispatcher::instance();
    d.DispatchEvent("SET_COIN_ICON_TRANS", {engine::Value(1.5), engine::Value(icon), engine::Value(0)});
    d.DispatchEvent("SET_COIN_ICON_TRANS", {engine::Value(1)});
    d.DispatchEvent("SET_JIANGQUAN_ICON_TRANS", {});
    EXPECT_EQ(log.Count("FlyCoinMgr SET_COIN_ICON_TRANS needs [chair, icon, coin kind]"), 2u);
    EXPECT_TRUE(log.Contains("FlyCoinMgr SET_JIANGQUAN_ICON_TRANS needs [icon]"));
    d.DispatchEvent("SET_COIN_ICON_TRANS", {engine::Value(9), engine::Value(icon), engine::Value(0)});
    EXPECT_TRUE(log.Contains("cant get flyCoinPool, chairId: 9"));
    EXPECT_EQ(dynamic_cast<FlyCoinSpawner*>(mgr().GetPool(1))->coinParent(), mgr().coinRoot());
}

TEST_F(FlyCoinMgrTest, LeavingTheRoomDestroysTheRootAndTheNextWinMakesANewOne) {
    mgr().SetFlyCoinType(FlyCoinType::Particle);
    Icon(1, {3, 0, 0});
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 3, 5, 10, nullptr);
    engine::Ref<engine::SceneObject> oldRoot(mgr().coinRoot());
    frames.Step();
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    frames.Step();
    EXPECT_FALSE(oldRoot);
    mgr().CreateFlyCoin(1, false, {0, 0, 0}, 3, 5, 10, nullptr);
    ASSERT_NE(mgr().coinRoot(), nullptr);
    EXPECT_EQ(mgr().coinRoot()->name(), "CoinRoot");
    EXPECT_EQ(mgr().coinRoot()->childCount(), 1);
}

// The scripts throw a win: five coins land on chair 2's icon and the
// callback gets the chair, the multiple and the gold.
TEST_F(FlyCoinMgrTest, AWinThrownByTheScriptsLandsOnTheSeat) {
    auto* icon = Icon(2, {400, -300, 0});
    engine::LuaState& lua = LuaManager::GetInstance().state();
    std::vector<std::string> got;
    lua.Function("record", [&](std::string what) { got.push_back(what); });
    lua.DoString(R"lua(
        FlyCoinMgr.instance:CreateFlyCoin(2, false, { x = 0, y = 0, z = 0 }, 5, 10, 500,
            function(chair, multiple, gold) record(chair .. "," .. multiple .. "," .. gold) end)
        FlyCoinMgr.instance:CreateFlyCoin(2.5, false, { x = 0, y = 0, z = 0 }, 5, 10, 500, nil)
        FlyCoinMgr.instance:CreateFlyCoin(2, false, { x = 0, y = 0, z = 0 }, -1, 10, 500, nil)
    )lua");
    EXPECT_EQ(log.Count("whole numbers and a count above 0 expected; nothing flies"), 2u);
    auto* spawner = dynamic_cast<FlyCoinSpawner*>(mgr().GetPool(2));
    ASSERT_TRUE(frames.StepUntil([&] { return !got.empty(); }, 4000));
    EXPECT_EQ(got, (std::vector<std::string>{"2,10,500"}));
    const auto coins = Coins(spawner->coinParent(), false);
    ASSERT_EQ(coins.size(), 5u);
    for (FlyCoinAnimate* c : coins) EXPECT_EQ(c->transform().position(), icon->transform().position());
    LuaManager::Close();
}

}  // namespace
}  // namespace client::cointest
