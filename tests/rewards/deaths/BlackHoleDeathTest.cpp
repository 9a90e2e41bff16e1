// The black-hole death on a frame-stepped timeline at 1/60 s.
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "rewards/deaths/BlackHoleFishDieLogic.h"

namespace client::deathtest {
namespace {

// Sets a hole's fish, two fish within its reach and one beyond it on the table, steps the death
// and reads what it did from the net cache, event spy, log and rewards. Start returns the death in
// the black hole's single slot. Run calls a hook before each frame, so that a test can send the
// server's answer in mid-run, and returns the frames on which the -4 report count grew. The tests
// hold the death in a Ref, which turns null once it is gone.
class BlackHoleDeathTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        logic().RegisterLogicFun(uiParent);
        Put(600, 1003, 0.3f, 0.5f);  // the hole's fish
        Put(601, 1, 0.35f, 0.5f);    // in range
        Put(602, 2, 0.3f, 0.55f);    // in range
        Put(603, 2, 0.05f, 0.05f);   // out of range
    }
    BlackHoleFishDieLogic* Start(bool opponent = false) {
        logic().ActSpecialFishDie(1, SpecialFishType::Fish_HeiDong, {Of(600, 1003, 600)}, opponent, 0);
        return static_cast<BlackHoleFishDieLogic*>(logic().SingleDie(SpecialFishType::Fish_HeiDong));
    }
    // Frames until `until` seconds; the frames (from 1) on which a report went out.
    std::vector<int> Run(float until, const std::function<void(float)>& at = {}) {
        std::vector<int> reports;
        float t = 0;
        // The small margin absorbs the rounding in the summed frame times, which could otherwise
        // add a frame at the end.
        for (int frame = 1; t < until - 1e-4f; ++frame) {
            if (at) at(t);
            const int before = Reports(-4).first;
            frames.Step();
            t += frames.dt();
            if (Reports(-4).first > before) reports.push_back(frame);
        }
        return reports;
    }
};

TEST_F(BlackHoleDeathTest, ItReportsTwiceASecondDrawsTheResultsInAndTheSettlementClosesIt) {
    engine::Ref<BlackHoleFishDieLogic> hole = Start();
    ASSERT_NE(hole.Get(), nullptr);
    EXPECT_EQ(Under(hole->container.Get()), std::vector<std::string>{"black_hole(Clone)"});
    EXPECT_EQ(ShakeCamera::instance()->lastShakeKey(), "black_hole_open");
    EXPECT_EQ(Sounds("black_hole"), 1u);
    engine::Ref<SpecialDieUi> ui = hole->scoreUi;
    const size_t hitsBefore = spy.Count("MONSTER_RANDOM_SAY_WORDS");
    std::vector<int> reports = Run(3, [&](float t) {
        // The window of 0.016 s is narrower than a frame of 0.0167 s, so the answer cannot go out
        // on two frames.
        if (std::abs(t - 1) < 0.008f)
            logic().ActNetSpecialFishDie(-4, {Of(601, 1, 20), Of(699, 2, 30)}, false);
        if (std::abs(t - 1.5f) < 0.008f) logic().ActNetSpecialFishDie(-4, {Of(601, 1, 20)}, false);
    });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 2);
    EXPECT_EQ(reports.size(), 6u);  // 0.02, 0.52, ... 2.52 s
    EXPECT_GE(spy.Count("MONSTER_RANDOM_SAY_WORDS") - hitsBefore, reports.size())
        << "the caught fish play their hits";
    std::vector<std::int64_t> guids = Reports(-4).second;
    // The repeated reports name 601 and 602 once each, without the hole's own fish 600 or the
    // distant 603.
    EXPECT_EQ(guids, (std::vector<std::int64_t>{601, 602}));
    EXPECT_EQ(Kills(699), 1u) << "a listed fish that is gone is paid at once";

    logic().FadeBlackHole("whoever", 777);
    EXPECT_TRUE(log.Contains("tip - 服务器 通知 客户端 对黑洞进行结算！--KD"));
    EXPECT_EQ(ShakeCamera::instance()->lastShakeKey(), "black_hole_close");
    // The container goes at the settlement itself, while the death lives on until its panel has
    // finished.
    EXPECT_EQ(hole->container.Get(), nullptr);
    EXPECT_TRUE(Run(2).empty()) << "no report after the settlement";
    ASSERT_NE(ui.Get(), nullptr);
    EXPECT_EQ(ui->totalGold, 777) << "the settled score, not the victims' sum";
    ASSERT_TRUE(frames.StepUntil([&] { return !hole.Get(); }, 60 * 10));
    EXPECT_EQ(logic().SingleDie(SpecialFishType::Fish_HeiDong), nullptr) << "the slot is free";
    EXPECT_EQ(Kills(601), 1u) << "drawn in, told the hole is gone, paid once";
    EXPECT_EQ(Kills(600), 0u) << "the scripts kill the hole's own fish";
}

TEST_F(BlackHoleDeathTest, UnsettledItReportsTwentyTimesAndClosesItselfAtFifteenSeconds) {
    engine::Ref<BlackHoleFishDieLogic> hole = Start();
    std::vector<int> reports = Run(10);
    EXPECT_EQ(reports.size(), 20u);
    // The twentieth report falls at 0.02 + 19 x 0.5 = 9.52 s, about frame 571.
    EXPECT_LT(reports.back(), 600);
    // 10 + 4.9 = 14.9 s is just short of the limit, and the next 0.2 s goes past it.
    Run(4.9f);
    EXPECT_NE(hole.Get(), nullptr);
    Run(0.2f);
    EXPECT_EQ(hole.Get(), nullptr);
    EXPECT_TRUE(log.Contains("tip - 客户端 主动 销毁黑洞效果！--KD"));
    // Still 20, so the last five seconds added no report.
    EXPECT_EQ(Reports(-4).first, 20);

    FireNetCache::instance().Clear();
    engine::Ref<BlackHoleFishDieLogic> theirs = Start(true);
    EXPECT_TRUE(Run(3).empty()) << "an opponent's hole reports nothing";
    EXPECT_EQ(ShakeCamera::instance()->lastShakeKey(), "black_hole_open");
}

}  // namespace
}  // namespace client::deathtest
