// A seat's sprite coins: staggered starts over the layout's slots, parked
// coins reused, each win's callback once when its last coin lands, and the
// starts still waiting dropped when the room is left.
#include <algorithm>

#include "CoinFixture.h"
#include "rewards/coins/FlyCoinSpawner.h"

namespace client::cointest {
namespace {

// Steps a spawner frame by frame and reads the outcome from the coins under its parent and from
// the callbacks it makes. SetUp picks the sprite coin type before it asks the manager for seat 2's
// pool, since the tests need that pool to cast to FlyCoinSpawner. Win starts one batch whose
// callback appends the batch's gold to reports, so overlapping wins can be told apart by their
// amounts.
class FlyCoinSpawnerTest : public CoinTest {
protected:
    void SetUp() override {
        CoinTest::SetUp();
        mgr().SetFlyCoinType(FlyCoinType::Coin);
        icon = Icon(2, {400, -300, 0});
        spawner = dynamic_cast<FlyCoinSpawner*>(mgr().GetPool(2));
        ASSERT_NE(spawner, nullptr);
    }
    void Win(std::int32_t count, std::int32_t multiple, std::int64_t gold, float interval) {
        // The value list at the end comes back to the callback as ud, so ud[2] is the gold: a win
        // of 100 pushes 100.
        spawner->CreateFlyCoin(false, 0, {0, 0, 0}, count, multiple, gold, interval,
                               [this](const engine::ValueList& ud) { reports.push_back(ud[2].AsLong()); },
                               {engine::Value(2), engine::Value(multiple), engine::Value(gold)});
    }
    engine::SceneObject* icon = nullptr;
    FlyCoinSpawner* spawner = nullptr;
    std::vector<std::int64_t> reports;
};

TEST_F(FlyCoinSpawnerTest, CoinsStartAtTheIntervalOnAlternatingSlots) {
    // Multiple 5: two slots at (-40, 0) and (40, 0).
    Win(5, 5, 100, 0.03f);
    std::vector<float> startTimes;
    std::vector<float> xs;
    float t = 0;
    // A coin's start is the frame on which it is first seen; coins already recorded are skipped by
    // index. The limit of 1 s ends the loop if fewer than five appear.
    while (startTimes.size() < 5 && t < 1) {
        auto coins = Coins(spawner->coinParent());
        for (size_t i = startTimes.size(); i < coins.size(); ++i) {
            startTimes.push_back(t);
            xs.push_back(coins[i]->transform().localPosition().x);
        }
        frames.Step();
        t += frames.dt();
    }
    ASSERT_EQ(startTimes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Coin 4, for example, is due at 4 x 0.03 = 0.12 s; the tolerance allows for starts that
        // fall between two frames.
        EXPECT_NEAR(startTimes[i], 0.03f * static_cast<float>(i), 0.006f) << "coin " << i;
        EXPECT_FLOAT_EQ(xs[i], i % 2 == 0 ? -40.0f : 40.0f) << "coin " << i;
    }
    EXPECT_EQ(spawner->coinParent()->name(), "FlyCoinPool");
}

TEST_F(FlyCoinSpawnerTest, EachWinReportsOnceThroughItsOwnCallbackAndCoinsAreReused) {
    Win(5, 5, 100, 0.03f);
    frames.Step(10);
    Win(2, 5, 200, 0.03f);  // overlapping
    ASSERT_TRUE(frames.StepUntil([this] { return reports.size() == 2; }, 2000));
    // Either win may finish first, so the amounts are sorted before they are compared.
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::int64_t>{100, 200}));
    frames.Step(50);
    EXPECT_EQ(reports.size(), 2u);
    for (FlyCoinAnimate* c : Coins(spawner->coinParent(), false))
        EXPECT_EQ(c->transform().position(), icon->transform().position());
    // Counted with the parked coins: 5 + 2 = 7, as the second win began before the first had
    // parked any coin it could take.
    const size_t made = Coins(spawner->coinParent(), false).size();
    EXPECT_EQ(made, 7u);
    EXPECT_EQ(spawner->parkedCount(), 7u);
    Win(3, 5, 300, 0.03f);
    frames.Step(20);
    EXPECT_EQ(Coins(spawner->coinParent(), false).size(), made);
}

TEST_F(FlyCoinSpawnerTest, LeavingTheRoomDropsTheStartsStillWaiting) {
    Win(5, 5, 100, 0.03f);
    // The first coin starts inside the call itself; the other four are still waiting when the
    // event goes out.
    EXPECT_EQ(Coins(spawner->coinParent()).size(), 1u);
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    frames.Step(40);
    EXPECT_EQ(Coins(spawner->coinParent(), false).size(), 1u);
}

TEST_F(FlyCoinSpawnerTest, TheCoinResourceFollowsTheKind) {
    EXPECT_EQ(spawner->coinResId(), 269);
    for (CoinResKind k : {CoinResKind::Jiangquan, CoinResKind::Sliver, CoinResKind::Gem_gold}) {
        spawner->SetCoinKind(k);
        EXPECT_EQ(spawner->coinResId(), 274);
    }
}

}  // namespace
}  // namespace client::cointest
