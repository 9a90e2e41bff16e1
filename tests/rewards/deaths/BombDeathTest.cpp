// The bomb death on a frame-stepped timeline at 1/60 s.
#include <gtest/gtest.h>

#include <optional>

#include "DeathFixture.h"
#include "rewards/deaths/BombFishDieLogic.h"

namespace client::deathtest {
namespace {

// Sets a bomb, one fish of another kind and one of its own kind within range, and one fish beyond
// it, then records when each stage of the death is first seen. Start raises a bomb and returns the
// last one in the logic's list. Run steps the clock, lets a hook act before each frame and polls
// the net cache, rewards, camera shake and death state after it, so a recorded time is exact to
// one frame. The death is passed as a Ref because it may be destroyed during the run.
class BombDeathTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        logic().RegisterLogicFun(uiParent);
        Put(500, 1004, 0.3f, 0.5f);   // the bomb
        Put(501, 1, 0.35f, 0.5f);     // in range
        Put(502, 1004, 0.25f, 0.5f);  // in range, the bomb's own kind
        Put(503, 2, 0.05f, 0.05f);    // out of range
    }
    BombFishDieLogic* Start(bool opponent = false, std::vector<Victim> list = {}) {
        // Without a list of its own a test gets the bomb alone as victim, with a bonus of 800.
        if (list.empty()) list = {Of(500, 1004, 800)};
        logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, list, opponent, 0);
        auto bombs = logic().BombDies();
        return bombs.empty() ? nullptr : static_cast<BombFishDieLogic*>(bombs.back());
    }
    // Runs until `until` seconds, calling `at` with the time each frame; the
    // time each thing first happened.
    struct Timeline {
        // A time stays empty if its event was not seen, so the tests assert that it is set before
        // they read it.
        std::optional<float> report, kill500, kill501, blast, shown, gone;
        std::int64_t shownGold = -1;  // the panel's gold when it was shown
    };
    Timeline Run(engine::Ref<BombFishDieLogic> bomb, float until, const std::function<void(float)>& at = {}) {
        Timeline tl;
        float t = 0;
        while (t < until) {
            if (at) at(t);
            frames.Step();
            t += frames.dt();
            // Keeps the first time and ignores later frames; t has already been advanced, so it is
            // the time at the end of the frame.
            auto mark = [&](std::optional<float>& slot, bool now) {
                if (now && !slot) slot = t;
            };
            mark(tl.report, Reports(-1).first > 0);
            mark(tl.kill500, Kills(500) > 0);
            mark(tl.kill501, Kills(501) > 0);
            mark(tl.blast, ShakeCamera::instance()->lastShakeKey() == "bomb_explode");
            // Has to come before shown is marked: the empty slot is what limits the reading to the
            // first frame with the panel up.
            if (!tl.shown && bomb.Get() && bomb->state == BombDieState::ShowUi && bomb->scoreUi.Get())
                tl.shownGold = bomb->scoreUi->totalGold;
            mark(tl.shown, bomb.Get() && bomb->state == BombDieState::ShowUi);
            mark(tl.gone, !bomb.Get());
        }
        return tl;
    }
};

TEST_F(BombDeathTest, TheServersAnswerSwellsTheBombBlowsItAndThePanelCountsTwoSecondsLater) {
    engine::Ref<BombFishDieLogic> bomb = Start();
    ASSERT_NE(bomb.Get(), nullptr);
    EXPECT_EQ(Under(bomb->container.Get()), std::vector<std::string>{"bomb_range(Clone)"});
    EXPECT_EQ(Sounds("Explo"), 1u);
    auto* fish = mgr().GetMonsterUnitByGuid(500);
    ASSERT_NE(fish, nullptr);
    const auto start = fish->selfTrans()->rotation();
    bool spun = false;
    Timeline tl = Run(bomb, 8, [&](float t) {
        // The spin is checked just before the answer is sent, while the bomb is still waiting. The
        // window is narrower than one frame, so the answer cannot be sent twice.
        if (std::abs(t - 0.5f) < 0.008f) {
            spun = !(fish->selfTrans()->rotation() == start);
            logic().ActNetSpecialFishDie(-1, {Of(501, 1, 50)}, false);
        }
    });
    EXPECT_TRUE(spun) << "the bomb spins while it waits";
    ASSERT_TRUE(tl.report);
    EXPECT_NEAR(*tl.report, 0.1f, 0.02f);
    EXPECT_EQ(Reports(-1).second, std::vector<std::int64_t>{501}) << "in range, not of the bomb's kind";
    EXPECT_EQ(Reports(-1).first, 1);
    // 0.3 + 0.1 + 0.5 s of swelling after the answer, then the blast.
    ASSERT_TRUE(tl.kill500 && tl.kill501 && tl.blast && tl.shown && tl.gone);
    // The answer came at 0.5 s and the swelling takes 0.9 s, which gives 1.4 s.
    EXPECT_NEAR(*tl.kill500, 1.4f, 0.05f);
    // Exact comparison of floats works here because events seen in one frame are marked with the
    // same t.
    EXPECT_EQ(*tl.kill501, *tl.kill500);
    EXPECT_EQ(*tl.blast, *tl.kill500);
    EXPECT_NEAR(*tl.shown, *tl.blast + 2, 0.05f);
    EXPECT_EQ(tl.shownGold, 850) << "the answer's bonus and the bomb's own";
    EXPECT_GT(*tl.gone, *tl.shown + 0.5f);
    EXPECT_EQ(Kills(500), 1u);
    EXPECT_EQ(Kills(501), 1u);
    EXPECT_EQ(Kills(502), 0u);
    EXPECT_TRUE(log.Contains("tip - 服务器主动通知杀死炸弹效果！count:1"));
}

TEST_F(BombDeathTest, WithoutAnAnswerTheClientBlowsItAndALateAnswerKillsOnlyTheNewFish) {
    engine::Ref<BombFishDieLogic> bomb = Start();
    // Stops at 2.5 s, after the blast at about 1.9 s and before the panel due 2 s later, so the
    // death is still there to receive the late answer.
    Timeline tl = Run(bomb, 2.5f);
    EXPECT_TRUE(log.Contains("tip - 客户端 主动 销毁 炸弹效果！--KD"));
    ASSERT_TRUE(tl.kill500);
    EXPECT_NEAR(*tl.kill500, 1.0f + 0.9f, 0.05f) << "blown at 1 s, then the swell";
    EXPECT_EQ(bomb->totalGold, 800) << "the known victims pay";
    const int shakes = ShakeCamera::instance()->shakeCount();
    // The answer repeats the bomb and lists 501 twice. One new fish is killed and its 50 is added
    // once: 800 + 50 = 850.
    logic().ActNetSpecialFishDie(-1, {Of(500, 1004, 800), Of(501, 1, 50), Of(501, 1, 50)}, false);
    frames.Step();
    EXPECT_EQ(Kills(501), 1u);
    EXPECT_EQ(Kills(500), 1u) << "no second blast kills the earlier victims again";
    EXPECT_EQ(ShakeCamera::instance()->shakeCount(), shakes);
    EXPECT_EQ(bomb->totalGold, 850);
}

TEST_F(BombDeathTest, NothingToReportBlowsAtOnceAndAnOpponentsBombReportsNothing) {
    // With 501 moved away, the other fish left in range is 502, which is of the bomb's own kind
    // and is not reported.
    mgr().GetMonsterUnitByGuid(501)->selfTrans()->SetPosition(At(0.05f, 0.95f));
    engine::Ref<BombFishDieLogic> bomb = Start();
    Timeline tl = Run(bomb, 1.0f);
    EXPECT_EQ(Reports(-1).first, 0) << "only the bomb's own kind in range ";
    EXPECT_TRUE(log.Contains("BombFishDieLogic BombAttackFish send empty net len is 0~"));
    // Blowing at about 0.1 s plus 0.9 s of swelling ends close to where this run stops, so the
    // exploded flag is accepted in place of the blast.
    ASSERT_TRUE(tl.blast || bomb->exploded());
    EXPECT_TRUE(log.Contains("tip - 客户端 主动 销毁 炸弹效果！--KD"));
    // Start takes the last bomb in the list, so the first is cleared away; the UI parent is then
    // registered again for the next one.
    logic().ResetForTests();
    logic().RegisterLogicFun(uiParent);
    FireNetCache::instance().Clear();
    log.Clear();

    engine::Ref<BombFishDieLogic> theirs = Start(true, {Of(502, 1004, 800, 2)});
    Run(theirs, 1.2f);
    EXPECT_EQ(Reports(-1).first, 0);
    EXPECT_TRUE(theirs->exploded()) << "after its 1 s";
}

TEST_F(BombDeathTest, TheLifeLimitEndsAStuckDeathAndAMissingRangeStillKillsItsFish) {
    engine::Ref<BombFishDieLogic> bomb = Start();
    // Holds the panel back far beyond the run, so that nothing but the life limit can end the
    // death.
    bomb->showUiWait = 1000;
    Timeline tl = Run(bomb, 31);
    ASSERT_TRUE(tl.gone);
    EXPECT_NEAR(*tl.gone, 30.5f, 0.05f);

    logic().ResetForTests();
    logic().RegisterLogicFun(uiParent);
    engine::Ref<BombFishDieLogic> bare = Start(false, {Of(502, 1004, 800)});
    // The range is removed before the attack, due at about 0.1 s, so the attack finds nothing to
    // measure with.
    engine::Destroy(bare->bombRange.Get());
    Run(bare, 0.3f);
    EXPECT_TRUE(log.Contains("Error！炸弹鱼生成炸弹失效，不能攻击任何鱼！--KD"));
    EXPECT_EQ(Kills(502), 1u) << "its stopped fish die before it goes";
    EXPECT_EQ(bare.Get(), nullptr);
}

}  // namespace
}  // namespace client::deathtest
