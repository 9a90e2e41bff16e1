/*
 * Checks curve evaluation, key insertion and reading a curve from JSON. A table of labelled curves
 * is evaluated at one time each, and a second test builds keys by hand and then through the field
 * codec.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/math/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, HermiteBetweenKeysAndTheEndValuesOutside) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time, value;
    };
    // A key lists time, value, arriving slope and leaving slope. Overshoot at 0.5: the slope 6
    // weighs 0.125 and the end value 1 weighs 0.5, so 0.75 + 0.5 = 1.25. Ease at a quarter: 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625. Of two keys at one time, the first listed gives the value
    // there.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"one key", AnimationCurve({{1, 3, 0, 0}}), 7.0f, 3.0f},
        {"linear, middle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"before the first key", AnimationCurve::Linear(0, 1, 1, 2), -5.0f, 1.0f},
        {"after the last key", AnimationCurve::Linear(0, 1, 1, 2), 5.0f, 2.0f},
        {"ease in and out, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in and out, a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // A steep leaving slope overshoots the second key's value: not clamped.
        {"overshoot", AnimationCurve({{0, 0, 0, 6}, {1, 1, 0, 0}}), 0.5f, 1.25f},
        {"keys out of order are sorted", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), 1.0f, 2.0f},
        {"two keys at one time", AnimationCurve({{1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}}), 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysAreAddedInTimeOrderAndReadFromTemplates) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({1, 1, 0, 0}), 0);
    // AddKey returns the place in time order, so this key takes index 0 and moves the earlier one
    // to 1; indices returned before may go stale.
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({2, 0, 0, 0}), 2);
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f);

    AnimationCurve read;
    // A curve refers to no scene objects, so the context can resolve nothing and drop deferred
    // work.
    struct NoRefs : engine::FieldReadContext {
        engine::SceneObject* Resolve(std::string_view) override { return nullptr; }
        void Defer(std::function<void(engine::FieldReadContext&)>) override {}
    } ctx;
    engine::FieldCodec<AnimationCurve>::Read(
        read,
        nlohmann::json::parse(
            R"({"keys": [{"time": 0, "value": 2, "outTangent": 0}, {"time": 1, "value": 4}]})"),
        ctx);
    // Tangents may be left out of a key.
    ASSERT_EQ(read.keys().size(), 2u);
    EXPECT_FLOAT_EQ(read.Evaluate(0), 2.0f);
    EXPECT_FLOAT_EQ(read.Evaluate(1), 4.0f);
    EXPECT_THROW(engine::FieldCodec<AnimationCurve>::Read(read, nlohmann::json::parse(R"({"keys": 3})"), ctx),
                 engine::FieldError);
}

}  // namespace
