// The counting labels on a stepped clock.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/ui/UILabel.h"
#include "rewards/coins/AniEventScrollNum.h"
#include "rewards/coins/NumberAccumulateAniCtrl.h"
#include "rewards/coins/RollNumEff.h"
#include "rewards/coins/TweenScoreRoll.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

engine::UILabel* MakeLabel(const std::string& name, engine::SceneObject* parent = nullptr) {
    auto* o = engine::SceneObject::Create(name, parent);
    return o->AddComponent<engine::UILabel>();
}

TEST(RollNumEffTest, TenStepsUpCappedAtTheTargetThenTheCallback) {
    testsupport::FrameDriver frames(0.1f);
    engine::UILabel* label = MakeLabel("num");
    auto* roll = label->sceneObject()->AddComponent<RollNumEff>();
    roll->numLbl = label;
    roll->targetNum = 95;
    int finished = 0;
    roll->finishCallback = [&] { ++finished; };
    frames.Step();  // starts: shows 0, then the first step
    std::vector<std::string> seen{label->text};
    while (!roll->finished() && seen.size() < 20) {
        frames.Step();
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "95"}));
    EXPECT_EQ(finished, 1);

    // Chained targets: down from 95 to 0 in steps of -10 (ceil of -9.5), ending on 0.
    roll->ResetData(0);
    frames.Step(10);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(finished, 2);
    roll->ResetData(123456);
    roll->withComma = true;
    frames.Step(10);
    EXPECT_EQ(label->text,
              "123\xEF\xBC\x8C"
              "456");
    roll->ResetData(12345);
    frames.Step(10);
    EXPECT_EQ(label->text, "12345");

    // A 64-bit range does not overflow its step.
    roll->withComma = false;
    roll->ResetData(9000000000000LL);
    frames.Step(10);
    EXPECT_EQ(label->text, "9000000000000");
}

TEST(RollNumEffTest, ACentredLabelKeepsItsMiddleAndNoStepsEndAtOnce) {
    testsupport::FrameDriver frames(0.1f);
    testsupport::LogCapture logs;
    engine::UILabel* label = MakeLabel("num");
    label->overflowMethod = engine::UILabel::Overflow::ResizeFreely;
    label->fontSize = 10;
    label->width = 10;
    label->transform().SetLocalPosition(engine::Vector3(100, 7, 0));
    auto* roll = label->sceneObject()->AddComponent<RollNumEff>();
    roll->numLbl = label;
    roll->isAdjustMiddle = true;
    roll->targetNum = 1000;
    frames.Step(11);
    ASSERT_EQ(label->text, "1000");
    EXPECT_FLOAT_EQ(label->transform().localPosition().x + label->width / 2.0f, 105.0f);
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, 7.0f);

    roll->rollCnt = 0;
    int finished = 0;
    roll->finishCallback = [&] { ++finished; };
    roll->ResetData(5);
    EXPECT_EQ(label->text, "5");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(logs.Contains("RollNumEff rollCnt 0"));
}

TEST(AniEventScrollNumTest, TheClipsEventsPaceTheSectionsInRealTime) {
    testsupport::FrameDriver frames(0.05f);
    engine::Time::SetTimeScale(2);  // the sections count real time
    engine::UILabel* label = MakeLabel("score");
    auto* obj = label->sceneObject();
    auto* anim = obj->AddComponent<engine::Animation>();
    engine::AnimationState clip;
    clip.name = "roll";
    clip.length = 10;
    // Clip time runs twice as fast as real time: the events at 2 and 6
    // come after 1 s and 3 s of real time.
    clip.events = {{0.0f, "AniScrollMsg", "", 1, 0},
                   {2.0f, "AniStopMsg", "", 0, 0},
                   {2.0f, "AniScrollMsg", "", 2, 0},
                   {6.0f, "AniStopMsg", "", 0, 0}};
    anim->AddClip(clip, "roll");
    auto* scroll = obj->AddComponent<AniEventScrollNum>();
    scroll->scoreLbl = label;
    scroll->sections = {{0.3f, 1.0f}, {0.7f, 2.0f}};
    scroll->playAniName = "roll";
    scroll->Play();
    frames.StepSeconds(0.5f);
    EXPECT_NEAR(scroll->shownValue(), 15, 2);
    frames.StepSeconds(0.4f);
    EXPECT_LT(scroll->shownValue(), 30);
    frames.StepSeconds(0.15f);
    EXPECT_GE(scroll->shownValue(), 30) << "the first section reaches 30 after 1 s, the second begins";
    EXPECT_LE(scroll->shownValue(), 32);
    frames.StepSeconds(1.0f);
    EXPECT_NEAR(scroll->shownValue(), 65, 3);
    frames.StepSeconds(1.1f);
    EXPECT_EQ(scroll->shownValue(), 100);
    EXPECT_EQ(label->text, "100");
    engine::Time::SetTimeScale(1);
}

TEST(NumberAccumulateAniCtrlTest, DigitsCountToTheTargetAndANewTargetGoesOnFromTheShownValue) {
    testsupport::FrameDriver frames(0.1f);
    auto* obj = engine::SceneObject::Create("digits");
    auto* ctrl = obj->AddComponent<NumberAccumulateAniCtrl>();
    std::vector<engine::UILabel*> labels;
    for (int i = 0; i < 10; ++i) {
        labels.push_back(MakeLabel("d" + std::to_string(i), obj));
        ctrl->numLbls.emplace_back(labels.back());
    }
    auto digits = [&] {
        std::string s;
        for (auto* l : labels) s += l->text;
        return s;
    };
    ctrl->ScrollToNumber(123456789, 2);
    EXPECT_TRUE(labels[0]->sceneObject()->activeSelf());
    frames.Step(5);
    EXPECT_GT(ctrl->shownValue(), 0);
    EXPECT_LT(ctrl->shownValue(), 123456789);
    frames.Step(20);
    EXPECT_EQ(ctrl->shownValue(), 123456789);
    EXPECT_EQ(digits(), "0123456789");

    ctrl->ScrollToNumber(123456789, 2);  // the same target: nothing
    EXPECT_EQ(ctrl->shownValue(), 123456789);

    ctrl->ScrollToNumber(50, 2);  // a smaller target shows at once
    EXPECT_EQ(ctrl->shownValue(), 50);
    EXPECT_FALSE(labels[0]->sceneObject()->activeSelf());
    ctrl->ScrollToNumber(1050, 1);
    frames.Step(4);
    const auto midway = ctrl->shownValue();
    EXPECT_GT(midway, 50);
    ctrl->ScrollToNumber(2050, 1);
    frames.Step(1);
    EXPECT_GE(ctrl->shownValue(), midway) << "a new target goes on from the shown value";
    frames.Step(10);
    EXPECT_EQ(digits(), "0000002050");
}

TEST(TweenScoreRollTest, ATweenRollsTheLabelAndRestartsAndNoLabelIsNamed) {
    testsupport::FrameDriver frames(0.1f);
    testsupport::LogCapture logs;
    engine::UILabel* label = MakeLabel("score");
    label->color.a = 0;
    TweenScoreRoll* roll = TweenScoreRoll::Begin(label->sceneObject(), 1000);
    frames.Step(5);
    const std::int64_t midway = std::stoll(label->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f) << "a zero alpha rises once the roll shows a score";
    frames.Step(10);
    EXPECT_EQ(label->text, "1000");
    roll->PlayTo(500, 2000, 1.0f, 0.0f);
    frames.Step(12);
    EXPECT_EQ(label->text, "2000");
    roll->mRollToggle = false;
    roll->PlayTo(7);
    EXPECT_EQ(label->text, "7");

    auto* bare = engine::SceneObject::Create("bare");
    TweenScoreRoll::Begin(bare, 5);
    EXPECT_TRUE(logs.Contains("Error ! 分数滚动对应的Label没有赋值 bare"));
    frames.Step(12);
    EXPECT_TRUE(logs.Contains("Error！分数滚动功能 mScoreLabel = null ! prefabName = bare --KD"));
}

TEST(CountingLabelsLuaTest, ScriptsChainARollAndScrollDigits) {
    testsupport::FrameDriver frames(0.1f);
    auto* obj = engine::SceneObject::Create("lua_roll");
    engine::UILabel* label = obj->AddComponent<engine::UILabel>();
    auto* roll = obj->AddComponent<RollNumEff>();
    roll->numLbl = label;
    roll->targetNum = 10;
    frames.Step(12);
    auto& lua = LuaManager::GetInstance().state();
    lua.SetGlobal("roll", engine::Value(static_cast<engine::Object*>(roll)));
    lua.DoString("done = false; roll.finishCallback = function() done = true end; roll:ResetData(20)",
                 "=roll");
    frames.Step(12);
    EXPECT_EQ(label->text, "20");
    EXPECT_TRUE(lua.DoString("return done", "=roll").at(0).AsBool());
    LuaManager::Close();
}

}  // namespace
}  // namespace client
