// The score-rising fish table, the colour-changing fish and the scripts'
// clip player, on the stepped clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/XmlDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"
#include "fish/controllers/AnimCtrl.h"
#include "fish/controllers/BianSeFishBehaior.h"
#include "fish/controllers/ZhangFengYuCfg.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

TEST(ZhangFengYuCfgTest, FactorsGrowWithWorthUpToTheRowsMaxima) {
    testsupport::LogCapture log;
    ZhangFengYuCfg cfg;
    auto doc = engine::XmlDocument::Parse(
        R"(<root><item monsterid="7" maxWorthFac="2" maxModelFac="1.5" baseFont="40" maxFontFac="2"/>)"
        R"(<item monsterid="8" maxWorthFac="0" maxModelFac="3" baseFont="40" maxFontFac="3"/></root>)");
    cfg.Initialize(doc.get());
    // The ratio is worth / (base * maxWorthFac), here 300 / (100 * 2) = 1.5, clamped to 1. Each
    // factor is 1 + ratio * (max - 1), so the full ratio gives exactly the row's maxima.
    ZhangFengYuFactors f = cfg.GetScaleFactors(100, 300, 7);  // ratio 1.5, clamped to 1
    EXPECT_FLOAT_EQ(f.model, 1.5f);
    EXPECT_FLOAT_EQ(f.font, 2.0f);
    // 100 / (100 * 2) = 0.5, so the model gets 1 + 0.5 * 0.5 = 1.25 and the font 1 + 0.5 * 1 =
    // 1.5.
    f = cfg.GetScaleFactors(100, 100, 7);  // half way
    EXPECT_FLOAT_EQ(f.model, 1.25f);
    EXPECT_FLOAT_EQ(f.font, 1.5f);
    EXPECT_EQ(cfg.GetBaseFont(7), 40);

    // An unknown fish gets none of another fish's settings.
    EXPECT_EQ(cfg.GetItem(9), nullptr);
    EXPECT_TRUE(log.Contains("Error！涨分鱼 monsterid = 9，的 涨分 配置获取失败！--KD"));
    // An unknown id falls back to a base font of 70, and the factors below stay at 1, so callers
    // get usable values without checking for the row.
    EXPECT_EQ(cfg.GetBaseFont(9), 70);
    f = cfg.GetScaleFactors(100, 300, 9);
    EXPECT_FLOAT_EQ(f.model, 1);
    EXPECT_FLOAT_EQ(f.font, 1);
    // No worth to grow towards: unchanged, logged.
    f = cfg.GetScaleFactors(100, 300, 8);
    // maxWorthFac is 0 in this row, which would make the divisor 100 * 0. The factor stays at 1
    // although the row allows 3.
    EXPECT_FLOAT_EQ(f.model, 1);
    EXPECT_TRUE(log.Contains("ZhangFengYuCfg GetScaleFactors: no worth to grow towards for monsterid = 8"));

    cfg.Initialize(doc.get());  // a second load appends
    EXPECT_EQ(cfg.items().size(), 4u);
}

TEST(BianSeFishBehaiorTest, TheSharedMaterialSwingsBetweenTheTwoColoursEveryTwoSeconds) {
    testsupport::FrameDriver frames(0.05f);
    testsupport::LogCapture log;
    auto shared = std::make_shared<engine::Material>();
    engine::SceneObject* a = engine::SceneObject::Create("shark_a");
    engine::SceneObject* b = engine::SceneObject::Create("shark_b");
    // Both renderers hold the same material object, but only shark_a gets the behaviour. The check
    // on b below passes because colours are written to the shared material and not to a copy.
    a->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    b->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* fish = a->AddComponent<BianSeFishBehaior>();
    frames.Step(10);  // 0.5 s
    // m_t2 runs from 0 to 1 in one second and back in the next, so 0.5 s gives 0.5. The second
    // colour starts from the blended first colour, not from m_a2, and moves towards m_a1 by the
    // same amount.
    const engine::Color half = engine::Color::Lerp(fish->m_a1, fish->m_a2, fish->m_t2);
    EXPECT_NEAR(fish->m_t2, 0.5f, 1e-4);
    EXPECT_NEAR(shared->GetColor("_bodycolor").r, half.r, 1e-5);
    EXPECT_NEAR(shared->GetColor("_bodycolor2").g, engine::Color::Lerp(half, fish->m_a1, fish->m_t2).g, 1e-5);
    EXPECT_NEAR(b->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetColor("_bodycolor").r, half.r,
                1e-5);
    frames.Step(26);  // 1.8 s: on its way back
    // 36 steps of 0.05 s make 1.8 s, and on the way back the value is 2 - 1.8 = 0.2.
    EXPECT_NEAR(fish->m_t2, 0.2f, 1e-4);

    // This object has no renderer and so no material to colour; the behaviour must report that and
    // survive the step.
    engine::SceneObject::Create("plain")->AddComponent<BianSeFishBehaior>();
    frames.Step();
    EXPECT_TRUE(log.Contains("Error！获取变色鲨鱼的材质失败！--KD"));
    engine::DestroyImmediate(a);
    engine::DestroyImmediate(b);
}

class AnimCtrlTest : public ::testing::Test {
protected:
    // The animation sits on a child, so the controller has to find it below its own object. It is
    // added last, once the animation and its clips exist.
    void SetUp() override {
        model = engine::SceneObject::Create("model");
        auto* anim = engine::SceneObject::Create("body", model)->AddComponent<engine::Animation>();
        // Keeps clips from starting on their own, so whatever plays was started by the controller.
        anim->playAutomatically = false;
        anim->clips = {{.name = "attack", .length = 0.5f}, {.name = "idle", .length = 1, .loop = true}};
        ctrl = model->AddComponent<AnimCtrl>();
    }
    // As a member it exists before SetUp creates any object. Frame counts in these tests are in
    // steps of 0.02 s.
    testsupport::FrameDriver frames{0.02f};
    engine::SceneObject* model = nullptr;
    AnimCtrl* ctrl = nullptr;
};

TEST_F(AnimCtrlTest, AClipPlaysThenItsNextClipAndCallsBackOnce) {
    ASSERT_TRUE(ctrl->m_Ani);
    int ended = 0;
    // The callback counts only when it is handed this very controller, so a wrong argument shows
    // up as a missing call.
    ctrl->PlayAnim(
        "attack", 1, [&](AnimCtrl* c) { ended += c == ctrl; }, "idle");
    EXPECT_TRUE(ctrl->IsPlaying("attack"));
    // 30 frames are 0.6 s, past the 0.5 s attack, so idle has taken over.
    frames.Step(30);
    EXPECT_TRUE(ctrl->IsPlaying("idle"));
    EXPECT_EQ(ended, 1);
    // Another 1.2 s takes the looping 1 s idle past its end; the callback belonged to the attack
    // and must not run again.
    frames.Step(60);
    EXPECT_EQ(ended, 1);
    // A clip that does not exist does not run its callback in the frames stepped here, so callers
    // cannot take it as a sign that the request was handled.
    ctrl->PlayAnim(
        "nothing", 1, [&](AnimCtrl*) { ++ended; }, "");
    frames.Step(5);
    EXPECT_EQ(ended, 1);

    AnimCtrl* bare = engine::SceneObject::Create("bare")->AddComponent<AnimCtrl>();
    EXPECT_FALSE(bare->IsPlaying("idle"));
    bare->PlayIdle("idle");  // nothing to play, nothing breaks
}

TEST_F(AnimCtrlTest, DeathsEndInTheirCallbackAndThePushedOneMoves) {
    int died = 0;
    ctrl->PlayNormalDeath(0, 2, MultiFishRotate::None, [&](AnimCtrl*) { ++died; });
    EXPECT_TRUE(ctrl->dying());
    // The death lasts the 2 s passed in: after 95 frames (1.9 s) the callback is still due, after
    // 105 (2.1 s) it has run once.
    frames.Step(95);  // 1.9 s
    EXPECT_EQ(died, 0);
    frames.Step(10);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(ctrl->dying());

    // This controller has no animation at all, yet its death must still move the object and end in
    // the callback.
    AnimCtrl* pushed = engine::SceneObject::Create("pushed")->AddComponent<AnimCtrl>();
    pushed->PlayDeath(0, 0.5f, MultiFishRotate::None, {1, 0, 0}, [&](AnimCtrl*) { ++died; });
    // After 0.4 s the object has travelled 4 units along the push direction and stopped, and the
    // callback has already run.
    frames.Step(20);  // past deadMoveTime 0.3 s
    EXPECT_NEAR(pushed->transform().position().x, 4, 1e-3);
    EXPECT_EQ(died, 2);
}

}  // namespace
}  // namespace client
