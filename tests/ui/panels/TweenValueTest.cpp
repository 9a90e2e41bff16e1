// Tweened numbers: their steps by type, the end value, duration 0, the
// change callbacks and the current-tweener slot; the line width tween and
// the delayed enabling.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/script/LuaState.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "ui/panels/TweenLineRendererWidth.h"
#include "ui/panels/TweenNormalProcess.h"
#include "ui/panels/TweenValue.h"

namespace client {
namespace {

// Drives value tweens in two ways: by calling Sample directly with a factor, which needs no
// frames, and by stepping simulated frames of 0.1 s so that delay and duration count. Begin on the
// value tweens takes the duration, the end value, the start value and the delay, in that order. A
// step stores the new value and then notifies the callback, unless another tween is notifying at
// that moment. The last tests let the line tween and the delayed enabling run on the same frame
// driver.
class TweenValueTest : public ::testing::Test {
protected:
    engine::SceneObject* Obj() { return engine::SceneObject::Create("Tweened"); }
    testsupport::FrameDriver frames{0.1f};
};

TEST_F(TweenValueTest, StepsByTypeAndTheEndExactly) {
    auto* i = TweenIntValue::Begin(Obj(), 1, 10, 0, 0);
    // The factor gives 5.5, and the integer tween drops the fraction.
    i->Sample(0.55f, false);
    EXPECT_EQ(i->value, 5);
    i->Sample(1.0f, true);
    EXPECT_EQ(i->value, 10);
    // Above 2^24 the steps lose precision in single precision; the end does not.
    auto* big = TweenIntValue::Begin(Obj(), 1, 100000001, 0, 0);
    big->Sample(1.0f, true);
    EXPECT_EQ(big->value, 100000001);
    auto* l = TweenLongValue::Begin(Obj(), 1, 10000000000LL, 0, 0);
    l->Sample(0.5f, false);
    EXPECT_EQ(l->value, 5000000000LL);
    auto* f = TweenFloatValue::Begin(Obj(), 1, 2.0f, 1.0f, 0);
    EXPECT_FLOAT_EQ(f->value, 1.0f);
    f->Sample(0.25f, false);
    EXPECT_FLOAT_EQ(f->value, 1.25f);
}

TEST_F(TweenValueTest, DurationZeroEndsAtOnceAndTheLastCallbackSetStays) {
    engine::SceneObject* o = Obj();
    int first = 0, second = 0;
    auto* t = o->AddComponent<TweenIntValue>();
    t->SetOnChange([&] { ++first; });
    t->SetOnChange([&] { ++second; });
    // Begin reuses the tween already on the object, so the callback set earlier hears the change.
    // With duration 0 it applies the end value 7, notifies once and disables the tween before
    // returning.
    TweenIntValue::Begin(o, 0, 7, 3, 0);
    EXPECT_EQ(t->value, 7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(t->enabled());
    frames.Step(3);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenValueTest, RunsOverItsDurationWithTheTweenInTheCurrentSlot) {
    auto* t = TweenFloatValue::Begin(Obj(), 0.4f, 4.0f, 0.0f, 0.2f);
    std::vector<float> seen;
    engine::UITweener* current = nullptr;
    t->SetOnChange([&] {
        current = engine::UITweener::current;
        seen.push_back(t->value);
    });
    frames.Step(2);  // the delay
    // Both outcomes are allowed during the delay: no callback at all, or callbacks that report the
    // start value.
    EXPECT_TRUE(seen.empty() || seen.back() == 0.0f);
    frames.Step(4);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 4.0f);
    // The slot holds the tween while its callback runs and is null again afterwards, so a callback
    // may read it but later code may not rely on it.
    EXPECT_EQ(current, t);
    EXPECT_EQ(engine::UITweener::current, nullptr);
    EXPECT_FALSE(t->enabled());
}

TEST_F(TweenValueTest, AStepInsideAnotherTweensCallbacksNotifiesNothing) {
    auto* inner = TweenIntValue::Begin(Obj(), 1, 10, 0, 0);
    int innerCalls = 0;
    inner->SetOnChange([&] { ++innerCalls; });
    auto* outer = TweenIntValue::Begin(Obj(), 1, 10, 0, 0);
    // The outer callback runs with the current slot taken. The inner step still stores 0.5 * 10 =
    // 5, but its own callback is skipped and not made up for later.
    outer->SetOnChange([&] { inner->Sample(0.5f, false); });
    outer->Sample(0.5f, false);
    EXPECT_EQ(inner->value, 5);
    EXPECT_EQ(innerCalls, 0);
    // Outside any callback the same tween notifies again.
    inner->Sample(0.6f, false);
    EXPECT_EQ(innerCalls, 1);
}

TEST_F(TweenValueTest, TheLineShrinksFromOneToZeroOverItsDuration) {
    engine::SceneObject* o = Obj();
    auto* line = o->AddComponent<engine::LineRenderer>();
    auto* t = TweenLineRendererWidth::Begin(o, 0.3f, 1, 0);
    EXPECT_FLOAT_EQ(line->startWidth, 1);
    EXPECT_FLOAT_EQ(line->endWidth, 1);
    frames.Step();
    // One frame is 0.1 of 0.3 s, a third of the way, which leaves two thirds of the width.
    EXPECT_NEAR(line->startWidth, 2.0f / 3, 1e-4f);
    frames.Step(2);
    EXPECT_FLOAT_EQ(line->startWidth, 0);
    EXPECT_FLOAT_EQ(line->endWidth, 0);
    t->SetCurrentValueToStart();
    EXPECT_FLOAT_EQ(line->endWidth, 1);
}

TEST_F(TweenValueTest, ADelayedComponentIsEnabledOnce) {
    engine::SceneObject* o = Obj();
    auto* later = o->AddComponent<TweenLineRendererWidth>();
    later->SetEnabled(true);
    auto* p = o->AddComponent<TweenNormalProcess>();
    p->delayEnable = 0.25f;
    p->enableMono = later;
    // Off from its creation in a template; here the fields come after Awake.
    later->SetEnabled(false);
    // Two frames make 0.2 s, short of the 0.25 s delay; the third reaches 0.3 s and enables the
    // component.
    frames.Step(2);
    EXPECT_FALSE(later->enabled());
    frames.Step();
    EXPECT_TRUE(later->enabled());
    // Switching it off again shows that the delay fires once and does not keep forcing the
    // component on.
    later->SetEnabled(false);
    frames.Step(3);
    EXPECT_FALSE(later->enabled());
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// The scripts roll a long value and hear its steps.
TEST(TweenValueScriptTest, TheScriptsBeginALongTweenAndHearItsEnd) {
    // The tween lasts 0.5 s, so the six frames below carry it past its end. Lua numbers are
    // doubles here, which hold 10000000000 exactly, and the tween of duration 0 has its end value
    // as soon as Begin returns.
    testsupport::FrameDriver frames{0.1f};
    engine::LuaState& lua = LuaManager::GetInstance().state();
    lua.SetGlobal("target", engine::Value(engine::SceneObject::Create("Gold")));
    lua.DoString(R"lua(
        local t = TweenLongValue.Begin(target, 0.5, 10000000000, 0, 0)
        t:SetOnChange(function() rolled = t.value end)
        local f = TweenFloatValue.Begin(target, 0, 2.5, 1, 0)
        floatEnd = f.value
    )lua");
    frames.Step(6);
    EXPECT_DOUBLE_EQ(lua.GetGlobal("rolled").AsNumber(), 1e10);
    EXPECT_DOUBLE_EQ(lua.GetGlobal("floatEnd").AsNumber(), 2.5);
    // The Lua state belongs to a singleton; closing it keeps this test's globals out of later
    // ones.
    LuaManager::Close();
}

}  // namespace
}  // namespace client
