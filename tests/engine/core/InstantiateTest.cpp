/*
 * Copies an object tree and checks that the copy stands on its own. Field descriptions registered
 * for a component type drive both the copying and the access to fields by name, so a type without
 * a registration cannot be copied. References to objects or components inside the copied tree are
 * redirected to their copies, while those pointing outside are kept. The fixture registers the
 * test component before each test body, which the copying and the lookup by name rely on.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

struct Turret : Behaviour {
    int ammo = 5;
    float range = 1.5f;
    std::string label = "t";
    std::vector<int> slots;
    Ref<SceneObject> barrel;  // inside the tree: remapped
    Ref<SceneObject> target;  // outside: kept
    Ref<Turret> buddy;        // a component inside the tree
    // Stays -1 until Awake has run, then holds 0 for an empty barrel and 1 for a filled one.
    int awakeSeen = -1;
    void Awake() override { awakeSeen = barrel ? 1 : 0; }
};

// These names are what SetField and GetField accept. The field awakeSeen is left out on purpose of
// the check: a copy's value can then come only from its own Awake.
void DescribeTurret(FieldList<Turret>& f) {
    f.Field("ammo", &Turret::ammo)
        .Field("range", &Turret::range)
        .Field("label", &Turret::label)
        .Field("slots", &Turret::slots)
        .Field("barrel", &Turret::barrel)
        .Field("target", &Turret::target)
        .Field("buddy", &Turret::buddy);
}

// Has no entry in the registry, which is what makes an object carrying it impossible to copy.
struct Unregistered : Behaviour {};

class InstantiateTest : public ::testing::Test {
protected:
    // Runs again for each test, so registering the same type under the same name more than once
    // has to be allowed.
    InstantiateTest() { ComponentRegistry::Register<Turret>("TestTurret", DescribeTurret); }
    testsupport::FrameDriver frames;
};

TEST_F(InstantiateTest, CopiesComponentsFieldsAndRemapsInnerReferences) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    SceneObject* src = SceneObject::Create("Turret");
    SceneObject* barrel = SceneObject::Create("Barrel", src);
    SceneObject* inactive = SceneObject::Create("Off", src);
    inactive->SetActive(false);
    src->SetLayer(5);
    src->transform().SetPosition({1, 2, 3});
    barrel->transform().SetLocalPosition({0, 1, 0});
    // Awake runs within AddComponent, before the barrel is assigned below, so the source has
    // awakeSeen 0 and the 1 found on the copy cannot have been carried over.
    auto* t = src->AddComponent<Turret>();
    auto* t2 = barrel->AddComponent<Turret>();
    t->ammo = 42;
    t->range = 9.5f;
    t->label = "main";
    t->slots = {1, 2, 3};
    t->barrel = barrel;
    t->target = enemy;
    t->buddy = t2;
    t2->SetEnabled(false);

    SceneObject* copy = Instantiate(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Turret(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->parent(), nullptr);
    auto* ct = copy->GetComponent<Turret>();
    ASSERT_NE(ct, nullptr);
    EXPECT_NE(ct, t);
    EXPECT_EQ(ct->ammo, 42);
    EXPECT_FLOAT_EQ(ct->range, 9.5f);
    EXPECT_EQ(ct->label, "main");
    EXPECT_EQ(ct->slots, (std::vector<int>{1, 2, 3}));
    SceneObject* cb = copy->Find("Barrel");
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(ct->barrel.Get(), cb);
    EXPECT_EQ(ct->target.Get(), enemy);
    EXPECT_EQ(ct->buddy.Get(), cb->GetComponent<Turret>());
    EXPECT_FALSE(cb->GetComponent<Turret>()->enabled());
    EXPECT_EQ(ct->awakeSeen, 1);  // Awake after remapping
    EXPECT_FALSE(copy->Find("Off")->activeSelf());

    // Under a parent the local values stay.
    SceneObject* holder = SceneObject::Create("Holder");
    holder->transform().SetPosition({100, 0, 0});
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    Turret* viaComponent = Instantiate(t, holder);
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_EQ(viaComponent->sceneObject()->parent(), holder);
    // The holder stands at x = 100, so keeping the world position would have given a local x of
    // -99 instead of 1.
    EXPECT_EQ(viaComponent->transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(InstantiateTest, UncopyableComponentFailsWithoutBuildingAnything) {
    SceneObject* src = SceneObject::Create("Src");
    // The component that cannot be copied sits on a child, so the whole tree has to be checked
    // before the first object is made.
    SceneObject::Create("Kid", src)->AddComponent<Unregistered>();
    size_t before = Scene::Active().objectCount();
    EXPECT_THROW(Instantiate(src), std::logic_error);
    frames.Step();
    EXPECT_EQ(Scene::Active().objectCount(), before);
    EXPECT_EQ(Scene::Active().roots().size(), 1u);
}

TEST_F(InstantiateTest, RegistryFieldAccessByName) {
    SceneObject* src = SceneObject::Create("Root");
    SceneObject::Create("Barrel", src);
    auto* t = src->AddComponent<Turret>();
    const ComponentType* type = ComponentRegistry::Find("TestTurret");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(t->TypeName(), "TestTurret");
    type->SetField(*t, "ammo", 7);
    // In JSON a reference is written as an object's name and resolved to the child of that name;
    // GetField gives the name back. A name that finds nothing raises FieldError, as the last case
    // shows.
    type->SetField(*t, "barrel", "Barrel");
    EXPECT_EQ(t->ammo, 7);
    EXPECT_EQ(t->barrel.Get(), src->Find("Barrel"));
    EXPECT_EQ(type->GetField(*t, "barrel"), "Barrel");
    EXPECT_EQ(type->GetField(*t, "slots"), nlohmann::json::array());
    EXPECT_THROW(type->SetField(*t, "ammo", "many"), FieldError);
    EXPECT_THROW(type->SetField(*t, "nope", 1), FieldError);
    EXPECT_THROW(type->SetField(*t, "barrel", "Missing"), FieldError);
    auto made = type->Create();
    EXPECT_NE(dynamic_cast<Turret*>(made.get()), nullptr);
}

}  // namespace
