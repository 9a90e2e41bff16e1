// The special death's score panel counting its three phases on a stepped clock.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "rewards/deaths/SpecialDieUi.h"
#include "support/FrameDriver.h"

namespace client {
namespace {

// Records one run of the panel's count: the value and scale at each state change, and when the end
// was reported. Count builds the panel by hand, sets its fields directly, starts the roll and
// steps a fixed clock until the end callback or 1000 steps.
struct Counted {
    std::vector<std::int64_t> peaks;  // the value each phase ends on
    std::vector<float> scales;
    int ended = 0;
    float endedAfter = 0;
};

Counted Count(std::int64_t gold, float phaseTime, float dt) {
    testsupport::FrameDriver frames(dt);
    auto* own = engine::SceneObject::Create("fishUiRoot");
    auto* ui = own->AddComponent<SpecialDieUi>();
    auto* group = engine::SceneObject::Create("getScore_c", own);
    auto* label = engine::SceneObject::Create("score", group)->AddComponent<engine::UILabel>();
    ui->scoreGroup = group;
    ui->scoreLabel = label;
    ui->phaseTime = phaseTime;
    ui->totalGold = gold;
    Counted c;
    ui->onShowEnd = [&] { ++c.ended; };
    ui->StartRoll();
    c.scales.push_back(group->transform().localScale().x);
    int state = 1;
    float t = 0;
    for (int i = 0; i < 1000 && !c.ended; ++i) {
        frames.Step();
        t += dt;
        if (ui->rollState != state) {
            // The state has just moved on, so shownValue is the finished phase's target while the
            // scale already belongs to the next phase.
            c.peaks.push_back(ui->shownValue);
            c.scales.push_back(group->transform().localScale().x);
            state = ui->rollState;
        } else if (state >= 1 && state <= 3) {
            EXPECT_GE(ui->shownValue, 0);
        }
    }
    c.endedAfter = t;
    return c;
}

TEST(SpecialDieUiTest, ThreePhasesGrowAndTheEndComesAfterTheHold) {
    Counted c = Count(10, 0.5f, 0.1f);
    ASSERT_GE(c.peaks.size(), 3u);
    // A third is rounded down first: 10 / 3 = 3, twice that is 6, and the last phase shows the
    // full 10. For 2 gold the same steps give 0, 0 and 2.
    EXPECT_EQ(std::vector<std::int64_t>(c.peaks.begin(), c.peaks.begin() + 3),
              (std::vector<std::int64_t>{3, 6, 10}));
    EXPECT_FLOAT_EQ(c.scales[0], 0.5f);
    EXPECT_FLOAT_EQ(c.scales[1], 1.0f);
    EXPECT_FLOAT_EQ(c.scales[2], 1.5f);
    EXPECT_EQ(c.ended, 1);
    // Three phases of 0.5 s plus a hold of 1 s make 2.5 s; the tolerance allows about two frames
    // of 0.1 s.
    EXPECT_NEAR(c.endedAfter, 2.5f, 0.21f);

    Counted two = Count(2, 0.5f, 0.1f);
    EXPECT_EQ(std::vector<std::int64_t>(two.peaks.begin(), two.peaks.begin() + 3),
              (std::vector<std::int64_t>{0, 0, 2}));
    // Short phases still reach each target, and gold past 2^31 counts in 64 bits.
    Counted big = Count(9000000000LL, 0.3f, 0.05f);
    EXPECT_EQ(std::vector<std::int64_t>(big.peaks.begin(), big.peaks.begin() + 3),
              (std::vector<std::int64_t>{3000000000LL, 6000000000LL, 9000000000LL}));
}

}  // namespace
}  // namespace client
