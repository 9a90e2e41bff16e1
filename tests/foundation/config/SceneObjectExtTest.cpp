/*
 * Checks the scene-object helpers: getting or adding a component, setting scale and position
 * through a component, walking a hierarchy, and finding the monster unit of a transform. The tests
 * build small objects with SceneObject::Create and compare returned pointers, so a helper that
 * hands back a different component from the one attached fails.
 */
#include <gtest/gtest.h>

#include "fish/world/MonsterRunner.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/config/StringExt.h"
#include "support/FrameDriver.h"

using client::SceneObjectExt;
using engine::SceneObject;

namespace {

// An empty component type: its enabled flag and its address are the state these tests look at.
struct Marker : engine::Behaviour {};

class SceneObjectExtTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the driver exists before a test creates
    // its first object.
    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(SceneObjectExtTest, GetOrAddComponentEnablesAsAsked) {
    SceneObject* obj = SceneObject::Create("obj");
    Marker* m = obj->AddComponent<Marker>();
    m->SetEnabled(false);
    EXPECT_EQ(SceneObjectExt::GetOrAddComponent<Marker>(&obj->transform(), false), m);
    EXPECT_FALSE(m->enabled());  // an existing disabled component stays disabled
    EXPECT_EQ(SceneObjectExt::GetOrAddComponent<Marker>(&obj->transform(), true), m);
    EXPECT_TRUE(m->enabled());
    m->SetEnabled(false);
    EXPECT_EQ(SceneObjectExt::GetOrAddComponent<Marker>(obj), m);
    EXPECT_TRUE(m->enabled());  // the object form always enables

    SceneObject* other = SceneObject::Create("other");
    Marker* added = SceneObjectExt::GetOrAddComponent<Marker>(other);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(other->GetComponent<Marker>(), added);
    // The cast selects the object form; a null object gives null back instead of a new component.
    EXPECT_EQ(SceneObjectExt::GetOrAddComponent<Marker>(static_cast<SceneObject*>(nullptr)), nullptr);
}

TEST_F(SceneObjectExtTest, ScaleAndPositionReturnTheComponent) {
    SceneObject* obj = SceneObject::Create("obj");
    Marker* m = obj->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExt::SetLocalScale(m, 2.0f), m);
    EXPECT_EQ(obj->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(SceneObjectExt::SetPosition(m, 1, 2, 3), m);
    EXPECT_EQ(obj->transform().localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(SceneObjectExtTest, ForEachInHierarchyIsDepthFirstParentFirst) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    // Created before "b", so the two walk orders differ: depth first gives root, a, a1, b, while
    // breadth first would give root, a, b, a1.
    SceneObject::Create("a1", a);
    SceneObject::Create("b", root);
    std::vector<std::string> seen;
    SceneObjectExt::ForEachInHierarchy(root, [&](SceneObject* o) { seen.push_back(o->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "b"}));
}

TEST_F(SceneObjectExtTest, MonsterUnitOfATransform) {
    SceneObject* fish = SceneObject::Create("fish");
    EXPECT_EQ(SceneObjectExt::GetMonsterUnit(&fish->transform()), nullptr);
    auto* runner = fish->AddComponent<client::MonsterRunner>();
    EXPECT_EQ(SceneObjectExt::GetMonsterUnit(&fish->transform()), nullptr);   // never bound
    // The pointer is stored and compared but not dereferenced here, so it need not point at a real
    // unit.
    auto* unit = reinterpret_cast<client::ZQSystem::ZQMonsterUnit*>(runner);  // any address will do
    runner->monster = unit;
    EXPECT_EQ(SceneObjectExt::GetMonsterUnit(&fish->transform()), unit);
    EXPECT_EQ(SceneObjectExt::GetMonsterUnit(nullptr), nullptr);
}
