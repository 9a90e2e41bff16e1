// A coin burst: coins shown 0.15 s apart, hovering then homing in on the
// seat, the arrival effect for the first three, the end reported once (also
// when switched off in flight); the effect pool parks by name.
#include <gtest/gtest.h>

#include "effects/scene/RavoCoinParticle.h"
#include "effects/scene/RavoEffPool.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/FrameDriver.h"
#include "support/Paths.h"

namespace client {
namespace {

using engine::Vector3;

class RavoCoinParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(3);
        oldData_ = engine::Application::dataPath();
        engine::Application::SetDataPath((testsupport::SourceDir() / "resources/builtin").string());
        poolObj = engine::SceneObject::Create("Pool");
        pool = poolObj->AddComponent<RavoEffPool>();
    }
    void TearDown() override { engine::Application::SetDataPath(oldData_); }
    // A burst at the origin towards `aim`; hovering until age 0.5, then full speed.
    RavoCoinParticle* Burst(int coins, Vector3 aim) {
        auto* go = engine::SceneObject::Create("Burst");
        go->SetActive(false);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->startSpeed = 0;
        ps->playOnAwake = false;
        auto* b = go->AddComponent<RavoCoinParticle>();
        b->coinnumber = coins;
        b->aimpos = aim;
        b->startlife = 20;
        b->globalspeedcurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.51f, 1, 0, 0}});
        b->LEP = pool;
        b->onCoinMoveEnd = [this](engine::SceneObject*) { ++ends; };
        go->SetActive(true);
        b->StartFly();
        return b;
    }
    static int Shown(const RavoCoinParticle* b) {
        int n = 0;
        for (const auto& c : b->coinStates()) n += c.shown ? 1 : 0;
        return n;
    }
    testsupport::FrameDriver frames{0.05f};
    engine::SceneObject* poolObj = nullptr;
    RavoEffPool* pool = nullptr;
    int ends = 0;

private:
    std::string oldData_;
};

TEST_F(RavoCoinParticleTest, TenCoinsShowOverOnePointThreeFiveSecondsAndEndOnce) {
    RavoCoinParticle* b = Burst(10, {0, -4, 0});
    frames.Step();
    EXPECT_EQ(Shown(b), 1);
    frames.Step(26);  // 1.35 s after the first
    EXPECT_EQ(Shown(b), 9);
    frames.Step();
    EXPECT_EQ(Shown(b), 10);
    ASSERT_TRUE(frames.StepUntil([&] { return ends > 0; }, 400));
    EXPECT_FALSE(b->flying());
    frames.Step(40);
    EXPECT_EQ(ends, 1);
    // Only the first three coins played the arrival effect, and each parked
    // itself 0.8 s after it showed.
    EXPECT_EQ(pool->parkedCount("SFX_A"), 3u);
}

TEST_F(RavoCoinParticleTest, ACoinPastTheSeatHasArrived) {
    // One coin, a seat right next to the origin: the first homing step overshoots.
    RavoCoinParticle* b = Burst(1, {0.5f, 0, 0});
    b->cubesize = {0, 0, 0};
    ASSERT_TRUE(frames.StepUntil([&] { return ends > 0; }, 100));
    EXPECT_TRUE(b->coinStates()[0].arrived);
}

TEST_F(RavoCoinParticleTest, ABurstSwitchedOffInFlightReportsOnce) {
    RavoCoinParticle* b = Burst(5, {0, -4, 0});
    frames.Step(3);
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(ends, 1);
    b->sceneObject()->SetActive(true);
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(ends, 1);
}

TEST_F(RavoCoinParticleTest, TheFacingAngleHoldsAboveTheSeat) {
    // Straight below the seat (dx 0): no division by zero, the coin faces up.
    RavoCoinParticle* b = Burst(1, {0, 40, 0});
    b->cubesize = {0, 0, 0};
    frames.Step(12);
    EXPECT_FLOAT_EQ(b->faceAngle(), 180.0f);
}

TEST_F(RavoCoinParticleTest, ThePoolParksByNameAndAnEmptyPoolMakesAnEffectThatParksItself) {
    engine::SceneObject* a = pool->Spawn("SFX_A", {1, 2, 3});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
    frames.Step(17);  // 0.85 s
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->parkedCount("SFX_A"), 1u);
    // Another name neither takes it nor gets made without its template.
    EXPECT_EQ(pool->Spawn("SFX_B", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool->parkedCount("SFX_A"), 1u);
    EXPECT_EQ(pool->Spawn("SFX_A", {0, 0, 0}), a);
}

}  // namespace
}  // namespace client
