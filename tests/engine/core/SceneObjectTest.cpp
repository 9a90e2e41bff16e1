/*
 * Checks the object tree, component lookup and transform arithmetic. The tests build small
 * hierarchies and query them directly without stepping a frame, so parenting, activation and
 * component removal must take effect at once. Transform expectations compare world values with
 * local ones under a moved, turned and scaled parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class SceneObjectTest : public ::testing::Test {
protected:
    testsupport::FrameDriver frames;
};

struct Health : Behaviour {
    int hp = 10;
};
// A second component type, so that lookups by type have something to tell apart.
struct Armor : Behaviour {};

TEST_F(SceneObjectTest, HierarchyFindAndPaths) {
    SceneObject* ui = SceneObject::Create("UI Root");
    SceneObject* panel = SceneObject::Create("Panel", ui);
    SceneObject* button = SceneObject::Create("Button", panel);
    SceneObject* hidden = SceneObject::Create("Hidden", panel);
    hidden->SetActive(false);

    // A bare name is searched for at any depth, while a name with slashes is followed from a root;
    // a leading slash is accepted too.
    EXPECT_EQ(Scene::Find("Button"), button);
    EXPECT_EQ(Scene::Find("UI Root/Panel/Button"), button);
    EXPECT_EQ(Scene::Find("/UI Root/Panel"), panel);
    EXPECT_EQ(Scene::Find("Hidden"), nullptr);  // active objects only
    EXPECT_EQ(Scene::Find("UI Root/Panel/Hidden"), nullptr);
    // FindPath and an object's own Find also return inactive objects, unlike Scene::Find.
    EXPECT_EQ(Scene::FindPath("UI Root/Panel/Hidden"), hidden);
    EXPECT_EQ(ui->Find("Panel/Hidden"), hidden);
    EXPECT_EQ(ui->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(button->GetPath(), "UI Root/Panel/Button");
    EXPECT_EQ(panel->GetChild(1), hidden);
    EXPECT_EQ(hidden->GetSiblingIndex(), 1);
    // Moving Hidden to index 0 pushes Button to index 1.
    hidden->SetSiblingIndex(0);
    EXPECT_EQ(panel->GetChild(0), hidden);
    EXPECT_EQ(button->transform().root(), &ui->transform());

    // A parent inside its own subtree is refused.
    testsupport::LogCapture log;
    // Button lies below ui, so accepting this would close a loop. The refusal leaves ui a root and
    // logs a message.
    ui->SetParent(button);
    EXPECT_EQ(ui->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(SceneObjectTest, ComponentsGetInChildrenAndRemove) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", a);
    auto* h = b->AddComponent<Health>();
    b->AddComponent<Armor>();
    EXPECT_EQ(b->GetComponent<Health>(), h);
    EXPECT_EQ(a->GetComponent<Health>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Health>(), h);
    // The search upwards begins at the component's own object.
    EXPECT_EQ(h->GetComponentInParent<Health>(), h);
    // Health and Armor only: the transform is not in this list, though GetComponent finds it by
    // type.
    EXPECT_EQ(b->GetComponents().size(), 2u);
    EXPECT_EQ(b->GetComponent<Transform>(), &b->transform());
    b->SetActive(false);
    // Inactive objects are skipped unless the argument asks for them.
    EXPECT_EQ(a->GetComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Health>(true), h);
    Ref<Health> ref(h);
    EXPECT_TRUE(b->RemoveComponent<Health>());
    // The Ref turns false on removal, while the raw pointer h keeps its old value and must not be
    // followed.
    EXPECT_FALSE(ref);
    EXPECT_EQ(b->GetComponent<Health>(), nullptr);
    EXPECT_EQ(h == nullptr, false);
}

TEST_F(SceneObjectTest, TransformWorldAndLocal) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({0, 0, 1});
    // +z of the parent points along world +x after a 90 degree yaw; scale 2.
    EXPECT_EQ(child->transform().position(), Vector3(12, 0, 0));
    EXPECT_EQ(child->transform().forward(), Vector3(1, 0, 0));
    EXPECT_EQ(child->transform().lossyScale(), Vector3(2, 2, 2));

    child->transform().SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves y alone and the parent's scale of
    // 2 halves it.
    EXPECT_EQ(child->transform().localPosition(), Vector3(0, 2, 0));

    // Reparenting keeps the world placement by default, or the local one.
    child->SetParent(nullptr);
    EXPECT_EQ(child->transform().position(), Vector3(10, 4, 0));
    // With no parent left, the child's own scale has to take over the 2 it used to inherit.
    EXPECT_EQ(child->transform().localScale(), Vector3(2, 2, 2));
    // With false the local values stay, so the child moves in the world: (10, 4, 0) is now read in
    // the parent's turned and scaled space.
    child->SetParent(parent, false);
    EXPECT_EQ(child->transform().localPosition(), Vector3(10, 4, 0));
    EXPECT_EQ(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({1, 2, 3})),
              Vector3(1, 2, 3));
}

TEST_F(SceneObjectTest, RotateAroundSwingsThePositionAndTurnsTheRotation) {
    SceneObject* o = SceneObject::Create("O");
    o->transform().SetPosition({3, 0, 0});
    o->transform().RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    // The offset from the pivot, (2, 0, 0), turns by 90 degrees about z into (0, 2, 0); adding the
    // pivot gives (1, 2, 0).
    EXPECT_EQ(o->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(o->transform().right(), Vector3(0, 1, 0));
    // About its own position only the rotation turns.
    o->transform().RotateAround(o->transform().position(), {1, 0, 0}, 180);
    EXPECT_EQ(o->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(o->transform().up(), Vector3(-1, 0, 0)) << "up lies along the axis";
    EXPECT_EQ(o->transform().forward(), Vector3(0, 0, -1));
}

}  // namespace
