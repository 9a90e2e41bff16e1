#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/SimpleTween.h"
#include "support/FrameDriver.h"

using client::SimpleTween;
using client::TweenSpline;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Ease = SimpleTween::Ease;

namespace {

class SimpleTweenTest : public ::testing::Test {
protected:
    testsupport::FrameDriver frames;
    SceneObject* go = SceneObject::Create("Target");
    engine::Transform* t = &go->transform();
};

TEST_F(SimpleTweenTest, EaseFormulas) {
    struct Case {
        Ease ease;
        float expected;
    };
    for (Case c : {Case{Ease::Linner, 4.0f}, Case{Ease::EaseIn, 1.6f}, Case{Ease::EaseOut, 6.4f},
                   Case{static_cast<Ease>(9), 4.0f}}) {
        EXPECT_FLOAT_EQ(SimpleTween::GetFloatLerp(c.ease)(0, 10, 0.4f), c.expected);
        EXPECT_FLOAT_EQ(SimpleTween::GetVectorLerp(c.ease)(Vector3::zero, Vector3(10, 0, 0), 0.4f).x,
                        c.expected);
    }
    // Not clamped.
    EXPECT_FLOAT_EQ(SimpleTween::GetFloatLerp(Ease::Linner)(0, 10, 1.2f), 12);
    // Cached: the same function object each time.
    EXPECT_EQ(&SimpleTween::GetFloatLerp(Ease::EaseIn), &SimpleTween::GetFloatLerp(Ease::EaseIn));
    auto curve = SimpleTween::LerpFromCurve([](float x) { return x * x * x; });
    EXPECT_FLOAT_EQ(curve(Vector3::zero, Vector3(10, 10, 10), 0.5f).y, 1.25f);
}

TEST_F(SimpleTweenTest, PositionTweenOvershootsThenLandsOnTheEndAndCallsBackOnce) {
    int calls = 0;
    SimpleTween::TweenWorldPosition tw(t, Vector3::zero, Vector3(10, 0, 0), 1, Ease::Linner,
                                       [&] { ++calls; });
    tw.Update(0.4f);
    EXPECT_FLOAT_EQ(t->position().x, 4);
    tw.Update(0.4f);
    EXPECT_FLOAT_EQ(t->position().x, 8);
    EXPECT_EQ(calls, 0);
    tw.Update(0.4f);
    EXPECT_FLOAT_EQ(t->position().x, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tw.IsDone());
    t->SetPosition(Vector3(1, 1, 1));
    tw.Update(0.4f);
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));
    EXPECT_EQ(calls, 1);

    // Re-targeted with a new time: Init rescales.
    tw.time = 2;
    tw.Reset();
    tw.Init(t, Vector3::zero, Vector3(0, 10, 0));
    tw.Update(1);
    EXPECT_FLOAT_EQ(t->position().y, 5);
}

TEST_F(SimpleTweenTest, ScaleRotationAndAlphaTweens) {
    SimpleTween::TweenLocalScale scale(t, Vector3::one, Vector3(3, 3, 3), 1, Ease::EaseIn);
    scale.Update(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    scale.Update(0.5f);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));

    Quaternion end = Quaternion::Euler(0, 90, 0);
    SimpleTween::TweenLocalRotation rot(t, Quaternion::identity, end, 1, Ease::Linner);
    rot.Update(0.5f);
    EXPECT_NEAR(t->localEulerAngles().y, 45, 0.5f);
    rot.Update(0.7f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), end), 0, 0.01f);

    auto* widget = SceneObject::Create("W")->AddComponent<engine::UIWidget>();
    SimpleTween::TweenWidgetAlpha alpha(widget, 1, 0, 0.5f, Ease::Linner);
    alpha.Update(0.25f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    alpha.Update(0.5f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0);
}

TEST_F(SimpleTweenTest, ZeroTimeTweenNeverWritesNorCallsBack) {
    int calls = 0;
    t->SetPosition(Vector3(5, 5, 5));
    SimpleTween::TweenWorldPosition tw(t, Vector3::zero, Vector3::one, 0, Ease::Linner, [&] { ++calls; });
    tw.Update(1);
    EXPECT_EQ(t->position(), Vector3(5, 5, 5));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(tw.IsDone());
}

TEST_F(SimpleTweenTest, SequenceRunsMembersInTurnWithoutCarryingTimeOver) {
    int calls = 0;
    auto a = std::make_shared<SimpleTween::TweenLocalPosition>(t, Vector3::zero, Vector3(1, 0, 0), 0.5f,
                                                               Ease::Linner);
    auto b =
        std::make_shared<SimpleTween::TweenLocalScale>(t, Vector3::one, Vector3(2, 2, 2), 0.5f, Ease::Linner);
    SimpleTween::TweenSequence seq({a, b});
    seq.done = [&] { ++calls; };
    seq.Update(0.6f);
    EXPECT_TRUE(a->IsDone());
    EXPECT_FALSE(b->IsDone());
    EXPECT_EQ(t->localScale(), Vector3::one);
    seq.Update(0.6f);
    EXPECT_TRUE(seq.IsDone());
    EXPECT_EQ(calls, 1);
    seq.Update(0.6f);
    EXPECT_EQ(calls, 1);

    // A zero-time member is passed over after one call.
    auto zero =
        std::make_shared<SimpleTween::TweenLocalScale>(t, Vector3::one, Vector3::one, 0, Ease::Linner);
    SimpleTween::TweenSequence withZero({zero, a});
    a->Reset();
    withZero.Update(0.1f);
    EXPECT_FALSE(withZero.IsDone());
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);  // a was untouched
    withZero.Update(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);

    SimpleTween::TweenSequence empty({});
    empty.done = [&] { ++calls; };
    EXPECT_TRUE(empty.IsDone());
    empty.Update(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimpleTweenTest, TweenOfADestroyedTargetStops) {
    int calls = 0;
    SimpleTween::TweenWorldPosition tw(t, Vector3::zero, Vector3::one, 1, Ease::Linner, [&] { ++calls; });
    tw.Update(0.5f);
    engine::DestroyImmediate(go);
    tw.Update(0.6f);  // nothing written, no call back
    EXPECT_TRUE(tw.IsDone());
    EXPECT_EQ(calls, 0);

    auto* w = SceneObject::Create("W")->AddComponent<engine::UIWidget>();
    SimpleTween::TweenWidgetAlpha alpha(w, 1, 0, 1, Ease::Linner, [&] { ++calls; });
    engine::DestroyImmediate(w->sceneObject());
    alpha.Update(2);
    EXPECT_TRUE(alpha.IsDone());
    EXPECT_EQ(calls, 0);
}

TEST_F(SimpleTweenTest, SplinePassesThroughItsPointsAndSurvivesALongEaseOutStep) {
    EXPECT_EQ(TweenSpline::Create({Vector3::zero, Vector3::one, Vector3::zero}), nullptr);
    EXPECT_EQ(TweenSpline::CreatePadded({Vector3::zero}), nullptr);
    auto two = TweenSpline::CreatePadded({Vector3::zero, Vector3(4, 0, 0)});
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->points.size(), 4u);

    std::vector<Vector3> pts{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1}};
    auto spline = TweenSpline::CreatePadded(pts);
    EXPECT_EQ(spline->Interp(0), pts[0]);
    EXPECT_EQ(spline->Interp(1.0f / 3), pts[1]);
    EXPECT_EQ(spline->Interp(2.0f / 3), pts[2]);
    EXPECT_EQ(spline->Interp(1), pts[3]);
    // The matrix form for the scripts gives the same curve.
    for (float s : {0.1f, 0.45f, 0.8f, 1.1f})
        EXPECT_EQ(client::EngineUtils::Interp(spline->points, s), spline->Interp(s)) << s;
    // The velocity is the derivative of the position.
    Vector3 p, v;
    spline->SampleWithVelocity(0.5f, p, v);
    float h = 1e-3f;
    Vector3 numeric = (spline->Interp(0.5f + h) - spline->Interp(0.5f - h)) / (2 * h) / 3.0f;
    EXPECT_NEAR(v.x, numeric.x, 1e-2f);
    EXPECT_NEAR(v.y, numeric.y, 1e-2f);

    // One EaseOut step beyond twice the time eases below 0: the tween stays
    // on the curve's start instead of reading before its points.
    int calls = 0;
    SimpleTween::TweenSplinePosition tw(t, true, spline, 1, Ease::EaseOut, [&] { ++calls; });
    tw.Update(2.5f);
    EXPECT_EQ(t->position(), pts[0]);
    EXPECT_EQ(calls, 1);

    SimpleTween::TweenSplineLocalPosition local(t, false, spline, 1, Ease::Linner);
    local.Update(0.5f);
    EXPECT_EQ(t->localPosition(), spline->Interp(0.5f));
}

TEST_F(SimpleTweenTest, RunnerAndListRunnerTickEachFrame) {
    frames.SetDt(0.1f);
    auto tw = std::make_shared<SimpleTween::TweenLocalPosition>(t, Vector3::zero, Vector3(1, 0, 0), 0.3f,
                                                                Ease::Linner);
    auto* runner = SimpleTween::RunTween(go, tw);
    engine::Ref<SimpleTween::Runner> runnerRef(runner);
    frames.Step(2);
    EXPECT_GT(t->localPosition().x, 0);
    frames.Step(3);
    EXPECT_TRUE(tw->IsDone());
    EXPECT_FALSE(runnerRef);     // removed itself
    EXPECT_TRUE(go->IsAlive());  // the object stays

    auto* list = go->AddComponent<SimpleTween::ListRunner>();
    engine::Ref<SimpleTween::ListRunner> listRef(list);
    auto shortTw =
        std::make_shared<SimpleTween::TweenLocalScale>(t, Vector3::one, Vector3(2, 2, 2), 0.2f, Ease::Linner);
    auto longTw = std::make_shared<SimpleTween::TweenLocalPosition>(t, Vector3::zero, Vector3(0, 1, 0), 0.5f,
                                                                    Ease::Linner);
    list->Add(shortTw);
    list->Add(longTw);
    frames.Step(3);
    EXPECT_EQ(t->localScale(), Vector3::one);  // not started
    list->isFinish = false;
    frames.Step(4);
    EXPECT_TRUE(shortTw->IsDone());
    EXPECT_FALSE(longTw->IsDone());
    EXPECT_TRUE(listRef);
    frames.Step(4);
    EXPECT_TRUE(longTw->IsDone());
    EXPECT_FALSE(listRef);
}

}  // namespace
