// Flip-books on a sprite: frames from the atlas by prefix, one advance per
// update at most, ranges, looping and the end-of-pass listener.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "support/FrameDriver.h"
#include "ui/lists/UISpriteAnimation.h"

namespace client {
namespace {

class UISpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* atlasObj = engine::SceneObject::Create("Atlas");
        auto* atlas = atlasObj->AddComponent<engine::UIAtlas>();
        // Out of order, with one frame of another prefix.
        for (const char* n : {"coin_03", "coin_01", "star_01", "coin_02", "coin_05", "coin_04", "coin_06"})
            atlas->sprites.push_back({n, 0, 0, 10 + n[6] - '0', 10});
        auto* go = engine::SceneObject::Create("Coin");
        sprite = go->AddComponent<engine::UISprite>();
        sprite->atlas = atlas;
        anim = go->AddComponent<UISpriteAnimation>();
        anim->mPrefix = "coin_";
        anim->m_onFinishedPlayOne = [this] { ++passes; };
        frames.Step();  // starts: the frame list is built
    }
    testsupport::FrameDriver frames{0.05f};
    engine::UISprite* sprite = nullptr;
    UISpriteAnimation* anim = nullptr;
    int passes = 0;
};

TEST_F(UISpriteAnimationTest, FramesComeFromTheAtlasSortedAndOneAdvancesPerUpdate) {
    EXPECT_EQ(anim->GetFrameNames(),
              (std::vector<std::string>{"coin_01", "coin_02", "coin_03", "coin_04", "coin_05", "coin_06"}));
    EXPECT_EQ(anim->endIndex(), 6);
    anim->ResetToBeginning();
    EXPECT_EQ(sprite->spriteName, "coin_01");
    // 30 fps and 0.05 s frames: the excess gathers, but two updates give two advances.
    frames.Step(2);
    EXPECT_EQ(anim->frameIndex(), 2);
    EXPECT_EQ(sprite->spriteName, "coin_03");
    EXPECT_EQ(sprite->width, 13);  // sized to the frame
    // Writing the same prefix keeps the list.
    anim->SetFrameNames({"a", "b"});
    anim->SetSpritePrefix("coin_");
    EXPECT_EQ(anim->frameCount(), 2);
}

TEST_F(UISpriteAnimationTest, ARangeLoopsBackToItsStartAndCallsTheListener) {
    anim->SetStartIndex(2);
    anim->SetEndIndex(5);
    anim->ResetToBeginning();
    std::vector<std::string> shown{sprite->spriteName};
    for (int i = 0; i < 3; ++i) {
        frames.Step();
        shown.push_back(sprite->spriteName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"coin_03", "coin_04", "coin_05", "coin_03"}));
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(UISpriteAnimationTest, WithoutLoopThePassEndsOnceOnTheLastFrame) {
    anim->SetLoop(false);
    anim->SetStartIndex(4);
    anim->ResetToBeginning();
    frames.Step(6);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteName, "coin_06");
    EXPECT_EQ(anim->frameIndex(), 4);
}

TEST_F(UISpriteAnimationTest, OneFrameNeverAdvances) {
    anim->SetFrameNames({"coin_01"});
    anim->ResetToBeginning();
    frames.Step(10);
    EXPECT_EQ(anim->frameIndex(), 0);
    EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace client
