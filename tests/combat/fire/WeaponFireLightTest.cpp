/*
 * Sends fire events to a WeaponFireLight bound to chair 2 and reads the flash back from its
 * material. The same event goes out for another chair, for its own chair, and once more after the
 * model is destroyed, which must pass without touching the dead component.
 */
#include <gtest/gtest.h>

#include "combat/fire/WeaponFireLight.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/events/EventDispatcher.h"
#include "support/FrameDriver.h"

using client::WeaponFireLight;

TEST(WeaponFireLightTest, FlashesOnlyForItsChairAndFadesBack) {
    testsupport::FrameDriver driver;
    auto* model = engine::SceneObject::Create("Cannon");
    engine::SceneObject::Create("Body", model)
        ->AddComponent<engine::SkinnedMeshRenderer>()
        ->SetSharedMaterial(std::make_shared<engine::Material>());
    WeaponFireLight* light = WeaponFireLight::AddWeaponFireLight(model, 2);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->material(), nullptr);
    EXPECT_EQ(light->material()->GetColor("_Color"), engine::Color(1, 1, 1, 1));
    auto& d = client::EventDispatcher::instance();
    // The fourth argument is the chair: 3 must leave the material alone, 2 must set the flash
    // value.
    d.DispatchEvent("REQ_MAKE_BULLET", {0, 0, 0, 3});
    EXPECT_EQ(light->material()->GetFloat("_AniChange"), 0);
    d.DispatchEvent("REQ_MAKE_BULLET", {0, 0, 0, 2});
    EXPECT_FLOAT_EQ(light->material()->GetFloat("_AniChange"), WeaponFireLight::kFlashValue);
    // 20 frames of 0.01 s give the flash 0.2 s to fade to exactly 0.
    driver.Step(20, 0.01f);
    EXPECT_EQ(light->material()->GetFloat("_AniChange"), 0);
    engine::DestroyImmediate(model);
    d.DispatchEvent("REQ_MAKE_BULLET", {0, 0, 0, 2});  // unregistered with the model
}
