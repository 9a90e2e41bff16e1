/*
 * Tests a component that moves its object back and forth by creating tweens. The first test fills
 * its fields by name through the component registry, as a template does; the second sets them
 * directly, steps frames and reads the resulting tweens and positions.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/LoopMove.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "support/FrameDriver.h"

TEST(LoopMove, FieldsAreReadFromTemplatesByName) {
    client::LoopMove::RegisterType();
    client::LoopMove::RegisterType();  // once is enough; a second call changes nothing
    const auto* type = engine::ComponentRegistry::Find("LoopMove");
    ASSERT_NE(type, nullptr);
    auto c = type->Create();
    // The enum is given by its name and the distance as a double; duration is left unset and keeps
    // its default of 1.8. A name outside the enum throws FieldError.
    type->SetField(*c, "moveType", "Vertical");
    type->SetField(*c, "distance", 2.5);
    // The pointer only looks into the object that c owns, so it is valid no longer than c.
    auto* m = dynamic_cast<client::LoopMove*>(c.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->moveType, client::LoopMoveType::Vertical);
    EXPECT_FLOAT_EQ(m->distance, 2.5f);
    EXPECT_FLOAT_EQ(m->duration, 1.8f);
    EXPECT_THROW(type->SetField(*c, "moveType", "Diagonal"), engine::FieldError);
}

TEST(LoopMove, StartsAPingPongMoveAlongItsAxisAndAnAlphaPulseWhenAsked) {
    testsupport::FrameDriver frames(0.1f);
    // The object starts at (1, 2, 0) with distance 2, so the ends are start minus and plus 2 on
    // one axis: x runs 1 - 2 = -1 to 1 + 2 = 3, or y runs 0 to 4. The other axis keeps its value.
    struct Case {
        client::LoopMoveType type;
        bool alpha;
        engine::Vector3 from, to;
    } cases[] = {
        {client::LoopMoveType::Horizontal, false, {-1, 2, 0}, {3, 2, 0}},
        {client::LoopMoveType::Vertical, true, {1, 0, 0}, {1, 4, 0}},
    };
    for (const auto& c : cases) {
        auto* go = engine::SceneObject::Create("Mover");
        go->transform().SetLocalPosition(engine::Vector3(1, 2, 0));
        go->AddComponent<engine::UISprite>();
        auto* m = go->AddComponent<client::LoopMove>();
        m->moveType = c.type;
        m->distance = 2;
        m->duration = 1;
        m->delay = 0.5f;
        m->setAlphaChange = c.alpha;
        m->toAipha = 0.4f;
        // The tweens appear during this first frame, so the fields have to be set before it.
        frames.Step();
        auto* move = go->GetComponent<engine::TweenPosition>();
        ASSERT_TRUE(move);
        EXPECT_EQ(move->style, engine::UITweener::Style::PingPong);
        EXPECT_EQ(move->from, c.from);
        EXPECT_EQ(move->to, c.to);
        EXPECT_FLOAT_EQ(move->delay, 0.5f);
        auto* alpha = go->GetComponent<engine::TweenAlpha>();
        // The alpha tween exists only when asked for, and runs from toAipha up to 1.
        EXPECT_EQ(alpha != nullptr, c.alpha);
        if (alpha) {
            EXPECT_FLOAT_EQ(alpha->from, 0.4f);
            EXPECT_FLOAT_EQ(alpha->to, 1);
            EXPECT_EQ(alpha->style, engine::UITweener::Style::PingPong);
        }
        // Half a second of delay and a second's run (the first frame counted)
        // take it to the far end; another second brings it back.
        frames.Step(14);
        // A small tolerance is used because the position is built from many float steps of 0.1 s.
        EXPECT_NEAR((go->transform().localPosition() - c.to).magnitude(), 0, 1e-3);
        frames.Step(10);
        EXPECT_NEAR((go->transform().localPosition() - c.from).magnitude(), 0, 1e-3);
    }
}
