// The reel: laps per line, speeds per frame, the order in which lines stop
// and snap, the callbacks' counts, and a reel with a line missing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/lists/ItemRollEff.h"

namespace client {
namespace {

using engine::SceneObject;

// 5 lines of 3 items resting at y 100, 0, -100; below -150 an item jumps up by 300.
class ItemRollEffTest : public ::testing::Test {
protected:
    ItemRollEff* Reel(int lines = 5, int skipLine = -1) {
        SceneObject* root = SceneObject::Create("Reel");
        SceneObject* parent = SceneObject::Create("Lines", root);
        for (int a = 1; a <= lines; ++a) {
            // The line is left out while itemX still counts it, so the reel looks for a line that
            // is not there. The default of -1 matches no line, as they are numbered from 1.
            if (a == skipLine) continue;
            SceneObject* line = SceneObject::Create("line" + std::to_string(a), parent);
            for (int b = 1; b <= 3; ++b)
                SceneObject::Create("item" + std::to_string(b), line)
                    ->transform()
                    .SetLocalPosition(engine::Vector3(0, 200 - 100.0f * b, 0));
        }
        auto* reel = root->AddComponent<ItemRollEff>();
        reel->itemX = lines;
        reel->itemY = 3;
        reel->minPosY = -150;
        reel->maxPosY = 150;
        reel->mIntervalError = 600;
        reel->lineParent = engine::Ref<SceneObject>(parent);
        reel->canRoll = true;
        // Y() reads this member, so it refers to the reel built last.
        this->parent = parent;
        return reel;
    }
    // Takes child indices from 0, while the names start at 1: Y(0, 0) is item1 of line1, resting
    // at 100.
    float Y(int line, int item) {
        return parent->children()[line]->children()[item]->transform().localPosition().y;
    }
    testsupport::FrameDriver frames{1.0f / 60};
    SceneObject* parent = nullptr;
};

TEST_F(ItemRollEffTest, LinesStopInOrderOnTheirRestHeights) {
    ItemRollEff* reel = Reel();
    int ends = 0;
    std::vector<int> stopOrder;
    std::vector<int> finalCalls(5, 0);
    // Counts just the calls with final set, per line; other calls during the roll are ignored.
    reel->Init(
        [&](SceneObject*, std::int32_t line, std::int32_t, bool final) {
            if (final) ++finalCalls[line];
        },
        [&] { ++ends; });
    frames.Step(3);  // before SetRollFactor nothing moves
    EXPECT_FLOAT_EQ(Y(0, 0), 100);

    reel->SetRollFactor(3);
    // The lines have different laps left, yet they must come to rest in order from first to last,
    // as checked below.
    EXPECT_EQ(reel->lapsLeft(), (std::vector<std::int32_t>{1, 0, 0, 1, 1}));
    frames.Step();
    // 1/60 * 0.9 * 300 is 4.5, cut to 4 and doubled to 8. Without the truncation it would be 9.
    EXPECT_FLOAT_EQ(Y(0, 0), 100 - 8);   // the stopping line: 2 × trunc(1/60 × 0.9 × 300)
    EXPECT_FLOAT_EQ(Y(1, 0), 100 - 10);  // free lines: 10 units a frame

    std::vector<std::int32_t> last = reel->rolling();
    // Ends with the end callback or after 2000 frames, so a reel that does not stop fails the
    // check on ends instead of hanging. A line's stop is seen as its flag going from 1 to 0
    // between two frames.
    for (int f = 0; f < 2000 && ends == 0; ++f) {
        frames.Step();
        for (int i = 0; i < 5; ++i)
            if (last[i] == 1 && reel->rolling()[i] == 0) stopOrder.push_back(i);
        last = reel->rolling();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stopOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    // Steps of 8 or 10 units need not land on the rest heights, so exact values here show that
    // each line snaps when it stops.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(Y(i, j), 100 - 100.0f * j) << i << "," << j;
    // Each stop calls back twice per item with final set, plus the final-lap jumps.
    for (int i = 0; i < 5; ++i) EXPECT_GE(finalCalls[i], 6);
    // Half a second more: the end must not be reported again and the lines must not drift.
    frames.Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Y(4, 2), -100);
}

TEST_F(ItemRollEffTest, AThrowingCallbackIsLoggedAndTheRollGoesOn) {
    testsupport::LogCapture logs;
    ItemRollEff* reel = Reel(2);
    int ends = 0;
    // Throws on every call, so reaching the end callback shows that no single failure cuts the
    // roll short.
    reel->Init([](SceneObject*, std::int32_t, std::int32_t, bool) { throw std::runtime_error("bad symbol"); },
               [&] { ++ends; });
    reel->SetRollFactor(1);
    frames.StepUntil([&] { return ends > 0; }, 2000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(logs.Contains("bad symbol"));
}

TEST_F(ItemRollEffTest, AReelMissingALineIsReportedAndRefusesToRoll) {
    testsupport::LogCapture logs;
    ItemRollEff* reel = Reel(3, 2);
    // The first frame looks up the lines. The logged i counts from 0, so i = 1 is the absent
    // line2.
    frames.Step();
    EXPECT_TRUE(logs.Contains("lineobj = null; linePanrent.name = Lines, i = 1"));
    EXPECT_FALSE(reel->complete());
    reel->SetRollFactor(1);
    EXPECT_TRUE(logs.Contains("ItemRollEff.SetRollFactor"));
    // The refused call must leave the reel at rest, so the first item is still at 100 after five
    // frames although canRoll is set.
    frames.Step(5);
    EXPECT_FLOAT_EQ(Y(0, 0), 100);
}

}  // namespace
}  // namespace client
