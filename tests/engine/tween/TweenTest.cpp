// The tween library: values moved over their duration with eases, delays,
// loops, callbacks, kills, scaled or unscaled time; paths paced by length;
// a destroyed target stops its tweens.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"

namespace engine {
namespace {

// Tweens and the time scale are global, so TearDown resets both; a test that stops early would
// otherwise leave running tweens or frozen time to the next one.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Tweens::KillAll();
        Time::SetTimeScale(1);
    }
    Transform& Obj() { return SceneObject::Create("Tweened")->transform(); }
    // Each step is a quarter of a second, so four steps make one second. The value is exact in
    // binary, and so are its sums.
    testsupport::FrameDriver frames{0.25f};
};

TEST_F(TweenTest, AMoveRunsItsDurationWithItsEaseAndEndsExactly) {
    Transform& t = Obj();
    int done = 0;
    Tweens::LocalMove(t, {4, 0, 0}, 1)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    frames.Step();
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    frames.Step(3);
    // Compared exactly: the last update must set the end value itself, not a rounded result of the
    // ease.
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The default ease is OutQuad: past the middle at half time.
    Tweens::Scale(t, {3, 3, 3}, 1);
    frames.Step(2);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so the scale goes from 1 to 2.5.
    EXPECT_FLOAT_EQ(t.localScale().x, 1 + 2 * 0.75f);
}

TEST_F(TweenTest, DelayLoopsAndCallbacks) {
    Transform& t = Obj();
    int steps = 0, done = 0;
    // The delay takes two frames and each loop two more. Yoyo reverses every second loop, so three
    // loops end at the far point, x = 2.
    Tweens::LocalMove(t, {2, 0, 0}, 0.5f)
        ->SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++done; });
    frames.Step(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0);  // waiting
    frames.Step(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
    EXPECT_EQ(steps, 1);
    frames.Step();
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);  // on the way back
    frames.Step(3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
}

TEST_F(TweenTest, ForeverRestartsUntilKilled) {
    Transform& t = Obj();
    int done = 0;
    auto tw = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
    tw->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; });
    // Nine frames are 2.25 seconds: four full loops of 0.5 and half of the fifth, hence x = 0.5.
    frames.Step(9);
    EXPECT_EQ(tw->CompletedLoops(), 4);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
    tw->Kill();
    frames.Step(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
    EXPECT_EQ(done, 0);
    // Killed with completion: the end value and the callback at once.
    auto other = Tweens::LocalMove(t, {9, 0, 0}, 5);
    other->OnComplete([&] { ++done; });
    // Returns how many tweens it ended: the first was killed before, so only the new one counts.
    EXPECT_EQ(Tweens::Kill(&t, true), 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, 9);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ScaledOrUnscaledTime) {
    Time::SetTimeScale(0);
    auto* w = SceneObject::Create("W")->AddComponent<UIWidget>();
    Tweens::Fade(*w, 0, 0.5f)->SetEase(Ease::Linear);
    Transform& t = Obj();
    // With the time scale at 0 the fade stands still, while SetUpdate(true) makes this tween
    // follow unscaled time and reach its middle after one frame.
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear).SetUpdate(true);
    frames.Step();
    EXPECT_FLOAT_EQ(w->alpha(), 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
}

TEST_F(TweenTest, AGetterAndSetterTweenStartsFromTheValueWhenItStarts) {
    float width = 4;
    Tweens::To([&] { return width; }, [&](float v) { width = v; }, 0, 1.0f)
        ->SetDelay(0.25f)
        .SetEase(Ease::Linear);
    width = 2;  // changed before the tween starts
    // One frame of delay and one of movement: a quarter of the way from 2 to 0 is 1.5. A start
    // value read at creation would give 3.
    frames.Step(2);
    EXPECT_FLOAT_EQ(width, 1.5f);
    frames.Step(3);
    EXPECT_FLOAT_EQ(width, 0);
}

TEST_F(TweenTest, ADestroyedTargetStopsWithoutWritingOrCallingBack) {
    Transform& t = Obj();
    int done = 0;
    float last = -1;
    // A plain value tween has no target of its own, so the scene object is passed for it to stop
    // with.
    Tweens::Float(
        0, 1, 0.5f, [&](float v) { last = v; }, t.sceneObject())
        ->OnComplete([&] { ++done; });
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f)->OnComplete([&] { ++done; });
    frames.Step();
    const float seen = last;
    DestroyImmediate(t.sceneObject());
    frames.Step(4);
    EXPECT_FLOAT_EQ(last, seen);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PathsArePacedByLengthAndCurvesPassThroughTheirPoints) {
    Transform& t = Obj();
    // 1 unit, then 3: at a quarter of the time the corner is reached.
    Tweens::LocalPath(t, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1)->SetEase(Ease::Linear);
    frames.Step();
    EXPECT_NEAR(t.localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4f);
    frames.Step(3);
    EXPECT_EQ(t.localPosition(), Vector3(1, 3, 0));

    TweenPath curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
    EXPECT_EQ(curve.PointAt(0), Vector3(0, 0, 0));
    EXPECT_NEAR(curve.PointAt(0.5f).y, 1, 1e-2f);  // through the middle point, by symmetry
    EXPECT_EQ(curve.PointAt(1), Vector3(2, 0, 0));
    // The two straight chords measure 2 * sqrt(2) together, and a curve through the same points
    // cannot be shorter; the margin allows for rounding.
    EXPECT_GT(curve.length(), 2 * std::sqrt(2.0f) - 1e-3f);
}

}  // namespace
}  // namespace engine
