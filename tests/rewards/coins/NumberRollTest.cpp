// The slot-machine digit rolls of the sample template, on a stepped clock.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "rewards/coins/NumberRollAniCtrl.h"
#include "rewards/coins/NumberRollCtrl.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace client {
namespace {

// Drives the two digit rolls found in one sample prefab and compares their digits, label heights
// and callback times with worked-out values. Most tests instantiate the prefab through SampleRoll,
// take one component with DigitRoll or SlotRoll, start a roll and step a FrameDriver, so the
// timing is the same on every run. The item test builds its own small label instead, and the last
// test hands both components to the shared Lua state and closes it at the end.
engine::SceneObject* SampleRoll() {
    auto t = engine::Template::Load(
        (testsupport::SourceDir() / "resources/sample/res/uiprefab/Coin/NumberRoll.prefab").string());
    return t->Instantiate();
}

NumberRollAniCtrl* DigitRoll(engine::SceneObject* root) {
    return root->transform().Find("DigitRoll")->sceneObject()->GetComponent<NumberRollAniCtrl>();
}

NumberRollCtrl* SlotRoll(engine::SceneObject* root) {
    return root->transform().Find("SlotRoll")->sceneObject()->GetComponent<NumberRollCtrl>();
}

TEST(NumberRollItemTest, AWrapShowsTheDigitThreeBelow) {
    testsupport::FrameDriver frames;
    auto* obj = engine::SceneObject::Create("Digit");
    auto* label = engine::SceneObject::Create("Label", obj)->AddComponent<engine::UILabel>();
    NumberRollItem item;
    // Init is handed just the parent object, so the label has to hang below it by now; the start
    // digit is already on show before the first shift.
    item.Init(obj, 0);
    std::vector<std::string> seen{label->text};
    for (int i = 0; i < 4; ++i) {
        // A shift takes three away and wraps below zero: 0 gives 7, then 4, then 1, and 1 - 3 + 10
        // = 8.
        item.ShiftDigit();
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "7", "4", "1", "8"}));
}

TEST(NumberRollAniCtrlTest, ColumnsStopFromTheUnitsLeftwardsThenTheRollEndsOnce) {
    testsupport::FrameDriver frames(1.0f / 60);
    testsupport::LogCapture logs;
    NumberRollAniCtrl* roll = DigitRoll(SampleRoll());
    roll->numRollInterval = 2;
    float now = 0;
    std::vector<std::pair<float, float>> columns;  // (callback value, time)
    std::vector<float> ends;
    // Both callbacks run inside frames.Step, before now is advanced, so the recorded times are
    // those at the start of the frame.
    roll->SetNumRollAniEndCb([&](float c) { columns.emplace_back(c, now); });
    roll->SetRollAniEndCb([&] { ends.push_back(now); });
    roll->StartRollNumber(1234);
    while (ends.empty() && now < 60) {
        frames.Step();
        now += frames.dt();
    }
    ASSERT_EQ(columns.size(), 9u);
    // The callback value is the column's place counted from the left, starting at 1: the units
    // column reports 9 first and the leftmost reports 1 last.
    for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].first, 9.0f - static_cast<float>(i));
    // The units column spins its interval before it starts stopping.
    EXPECT_GE(columns[0].second, 2.0f);
    std::vector<std::int32_t> shown;
    for (int c = 0; c < 9; ++c) shown.push_back(roll->ShownDigit(c));
    // Column 0 is the leftmost, so 1234 fills columns 5 to 8 and the five before them show zeros.
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 2, 3, 4}));
    ASSERT_EQ(ends.size(), 1u);
    // The end callback waits one more interval of 2 s after the last column has stopped.
    EXPECT_NEAR(ends[0] - columns.back().second, 2.0f, 0.05f);
    frames.Step(120);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(logs.Contains("LogError"));
}

TEST(NumberRollAniCtrlTest, ANewRollDuringTheCountdownCountsOnce) {
    testsupport::FrameDriver frames(0.05f);
    NumberRollAniCtrl* roll = DigitRoll(SampleRoll());
    roll->numRollInterval = 2;
    roll->StartRollNumber(5);
    frames.StepSeconds(0.5f);
    roll->StartRollNumber(5);
    // The second start came at 0.5 s, so its 2 s countdown ends at 2.5 s. At 2.4 s the first
    // countdown would already be over, yet the state must not have changed; at 2.6 s it must have.
    frames.StepSeconds(1.9f);
    EXPECT_EQ(roll->state(), NumberRollAniState::RotateWithNoClick);
    frames.StepSeconds(0.2f);
    EXPECT_EQ(roll->state(), NumberRollAniState::RotateWithClick);
}

TEST(NumberRollCtrlTest, ColumnsLandLeftToRightOnTheDigitsWithABounce) {
    testsupport::FrameDriver frames(1.0f / 60);
    testsupport::LogCapture logs;
    NumberRollCtrl* roll = SlotRoll(SampleRoll());
    frames.Step();
    // Read before the roll starts, because both the depth of the bounce and the final height are
    // measured against it.
    const float rest = roll->Column(1)->localPosition().y;
    roll->StartRoll(7);
    std::vector<int> order;
    std::vector<std::int32_t> lapsOfColumn2{roll->RemainingLaps(1)};
    float lowest = rest;
    for (int frame = 0; frame < 5000 && order.size() < 9; ++frame) {
        frames.Step();
        // Columns are looked at from left to right, so two that land in the same frame are
        // recorded in that order.
        for (int c = 0; c < 9; ++c)
            if (roll->Landed(c) && std::find(order.begin(), order.end(), c) == order.end())
                order.push_back(c);
        // A lap count is stored when it differs from the last one, which leaves the sequence 2, 1,
        // 0 however many frames each lap takes.
        if (lapsOfColumn2.back() != roll->RemainingLaps(1)) lapsOfColumn2.push_back(roll->RemainingLaps(1));
        lowest = std::min(lowest, roll->Column(1)->localPosition().y);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(lapsOfColumn2, (std::vector<std::int32_t>{2, 1, 0}));
    for (int c = 0; c < 9; ++c) {
        // The label that landed shows the digit; both sit at their rest heights.
        const std::string want = c == 8 ? "7" : "0";
        EXPECT_TRUE(roll->Label(c, 0)->text == want || roll->Label(c, 1)->text == want) << "column " << c + 1;
        EXPECT_FLOAT_EQ(roll->Label(c, 0)->transform().localPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(roll->Label(c, 1)->transform().localPosition().y, 32.0f);
    }
    // The bounce comes up from 10 below and ends in place after half a second.
    EXPECT_NEAR(lowest, rest - 10, 1.0f);
    // The loop stops on the frame the ninth column lands, with that column's bounce still to run,
    // so it gets 0.6 s before its height is compared.
    frames.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(roll->Column(8)->localPosition().y, rest);
    EXPECT_FALSE(logs.Contains("LogError"));
}

TEST(NumberRollCtrlTest, ALongFrameMovesAsAFiftiethOfASecondAndBadValuesAreRefused) {
    testsupport::FrameDriver frames(0.02f);
    testsupport::LogCapture logs;
    NumberRollCtrl* roll = SlotRoll(SampleRoll());
    frames.Step();
    roll->StartRoll(7);
    // The frame lasts 0.1 s but the labels move as if it were 0.05 s; by its full length the spin
    // would be floor(0.1 x 1000) = 100 instead of 50.
    frames.Step(1, 0.1f);
    // The first column stops: 2 x floor(0.9 x 1000 x 0.05 / 2) = 44 down,
    // wrapped by 64 below -32; the others spin floor(0.05 x 1000) = 50.
    EXPECT_FLOAT_EQ(roll->Label(0, 0)->transform().localPosition().y, 20.0f);
    // Label 1 starts at 32, and 32 - 44 = -12 is not below -32, so it does not wrap; label 0 went
    // from 0 to -44 and wrapped to 20.
    EXPECT_FLOAT_EQ(roll->Label(0, 1)->transform().localPosition().y, -12.0f);
    // 0 - 50 = -50 wraps to 14, while the other label ends at 32 - 50 = -18.
    EXPECT_FLOAT_EQ(roll->Label(8, 0)->transform().localPosition().y, 14.0f);
    EXPECT_FLOAT_EQ(roll->Label(8, 1)->transform().localPosition().y, -18.0f);

    roll->StartRoll(-3);
    EXPECT_TRUE(logs.Contains("NumberRollCtrl.StartRoll: a negative value -3"));
    // The refused call leaves the roll of 7 as the current value.
    EXPECT_EQ(roll->rolledValue(), 7);
}

TEST(NumberRollLuaTest, ScriptsRollBothAndHearTheColumns) {
    testsupport::FrameDriver frames(0.05f);
    engine::SceneObject* root = SampleRoll();
    frames.Step();
    auto& lua = LuaManager::GetInstance().state();
    lua.SetGlobal("digits", engine::Value(static_cast<engine::Object*>(DigitRoll(root))));
    lua.SetGlobal("slots", engine::Value(static_cast<engine::Object*>(SlotRoll(root))));
    lua.DoString(R"(
        landed = {}
        digits.numRollInterval = 0
        digits:SetNumRollAniEndCb(function(c) landed[#landed + 1] = c end)
        digits:StartRollNumber(8)
        slots:StartRoll(3)
        assert(#digits.numWidgets == 9 and slots.item_x == 9 and slots.item_y == 2))",
                 "=rolls");
    frames.StepSeconds(40);
    // The script returns two values and at(1) is the second, landed[1]: the first column to stop
    // is the ninth.
    EXPECT_EQ(lua.DoString("return #landed, landed[1]", "=rolls").at(1).AsInt(), 9);
    EXPECT_EQ(DigitRoll(root)->ShownDigit(8), 8);
    EXPECT_TRUE(SlotRoll(root)->Landed(8));
    LuaManager::Close();
}

}  // namespace
}  // namespace client
