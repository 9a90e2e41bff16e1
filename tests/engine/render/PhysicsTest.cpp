/*
 * Casts rays at straight and turned boxes and checks which collider is hit and how far away. A
 * helper puts each box on its own scene object, and one frame is stepped before the first cast.
 * The last checks switch boxes off one after the other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Physics.h"
#include "support/FrameDriver.h"

using engine::BoxCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::SceneObject;
using engine::Vector3;

namespace {
BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size, int layer = 0) {
    SceneObject* go = SceneObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}
}  // namespace

TEST(Physics, RaysHitTheNearestBoxOfTheirLayersWithinTheirLength) {
    testsupport::FrameDriver frames;
    BoxCollider* near = Box("near", Vector3(0, 0, 5), Vector3(2, 2, 2));
    BoxCollider* far = Box("far", Vector3(0, 0, 10), Vector3(2, 2, 2), 3);
    // Turned 45 degrees about y and scaled: its corner faces the ray.
    BoxCollider* turned = Box("turned", Vector3(10, 0, 0), Vector3(1, 1, 1));
    turned->transform().SetEulerAngles(Vector3(0, 45, 0));
    turned->transform().SetLocalScale(Vector3(2, 2, 2));
    frames.Step();

    RaycastHit hit;
    // The direction has length 3, yet the distance comes back in world units: the front face lies
    // at 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 3), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4));
    // Bit 3 of the mask picks layer 3, so the nearer box on layer 0 is passed over and the far one
    // is hit at 10 - 1 = 9.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 100, 1 << 3));
    EXPECT_EQ(hit.collider, far);
    EXPECT_FLOAT_EQ(hit.distance, 9);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 3.9f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider, turned);
    // Scaling makes the side 2, so half the diagonal is the square root of 2 and the corner lies
    // at about 8.586.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4);

    struct Miss {
        Vector3 origin, direction;
    } misses[] = {
        {{0, 0, 5}, {0, 1, 0}},   // from inside a box
        {{0, 3, 0}, {0, 0, 1}},   // above them all
        {{0, 0, 0}, {0, 0, -1}},  // behind the origin
        {{0, 0, 0}, {0, 0, 0}},   // no direction
    };
    for (const auto& m : misses) EXPECT_FALSE(Physics::Raycast(m.origin, m.direction, hit)) << m.origin.y;
    // No frame is stepped from here on: disabling the collider, and later deactivating the whole
    // object, must count for the very next cast.
    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, far);
    far->sceneObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
}
