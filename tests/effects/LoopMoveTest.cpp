#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/LoopMove.h"
#include "engine/assets/ComponentRegistry.h"

TEST(LoopMove, FieldsAreReadFromTemplatesByName) {
    client::LoopMove::RegisterType();
    client::LoopMove::RegisterType();  // once is enough; a second call changes nothing
    const auto* type = engine::ComponentRegistry::Find("LoopMove");
    ASSERT_NE(type, nullptr);
    auto c = type->Create();
    type->SetField(*c, "moveType", "Vertical");
    type->SetField(*c, "distance", 2.5);
    auto* m = dynamic_cast<client::LoopMove*>(c.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->moveType, client::LoopMoveType::Vertical);
    EXPECT_FLOAT_EQ(m->distance, 2.5f);
    EXPECT_FLOAT_EQ(m->duration, 1.8f);
    EXPECT_THROW(type->SetField(*c, "moveType", "Diagonal"), engine::FieldError);
}
