#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "foundation/util/ReflectUtil.h"

using client::ReflectUtil;

namespace {

enum class Shape { Round = 0, EaseIn = 1, Square = 2 };

struct Animal {
    virtual ~Animal() = default;
    virtual std::string Say() const { return "..."; }
};
struct Dog : Animal {
    std::string Say() const override { return "woof"; }
};

TEST(ReflectUtilTest, EnumNamesAreMatchedExactly) {
    engine::ComponentRegistry::RegisterEnum<Shape>(
        {{"Round", Shape::Round}, {"EaseIn", Shape::EaseIn}, {"Square", Shape::Square}});
    Shape s = Shape::Square;
    EXPECT_TRUE(ReflectUtil::TryParseEnum("EaseIn", s));
    EXPECT_EQ(s, Shape::EaseIn);
    EXPECT_FALSE(ReflectUtil::TryParseEnum("easein", s));
    EXPECT_FALSE(ReflectUtil::TryParseEnum("Triangle", s));
    s = Shape::Square;
    EXPECT_TRUE(ReflectUtil::TryParseEnum("", s));  // the default member
    EXPECT_EQ(s, Shape::Round);

    long long v = 7;
    EXPECT_FALSE(ReflectUtil::TryParseEnum("", std::type_index(typeid(Shape)), v));
    EXPECT_FALSE(ReflectUtil::TryParseEnum("Round", std::type_index(typeid(Dog)), v));  // not an enum
    EXPECT_TRUE(ReflectUtil::TryParseEnum("Square", std::type_index(typeid(Shape)), v));
    EXPECT_EQ(v, 2);
}

TEST(ReflectUtilTest, CreateInstanceByTypeName) {
    ReflectUtil::RegisterType<Dog, Animal>("client::test::Dog");
    EXPECT_EQ(ReflectUtil::CreateInstance<Animal>()->Say(), "...");
    auto dog = ReflectUtil::CreateInstance<Animal>("client::test::Dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->Say(), "woof");
    EXPECT_TRUE(ReflectUtil::CreateInstance<Dog>("client::test::Dog"));
    EXPECT_EQ(ReflectUtil::CreateInstance<Animal>("client::test::Cat"), nullptr);
    EXPECT_THROW(ReflectUtil::CreateInstance<std::string>("client::test::Dog"), client::Error);
}

}  // namespace
