/*
 * Builds small cannon models in code, attaches WeaponAni to them and checks which clip plays after
 * each call and what a colour change leaves on the materials. The first test follows the clips
 * through one chain of calls, so each expectation depends on the calls before it. The second
 * writes to the materials directly and then looks at what survives. In both, the FrameDriver is
 * created before the model and its steps move the clips along.
 */
#include <gtest/gtest.h>

#include "combat/fire/WeaponAni.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/FrameDriver.h"

using client::WeaponAni;

namespace {

// Puts the Animation on a child, so WeaponAni has to find it below the model it is given.
// Automatic play is off, so a clip seen playing was started by WeaponAni.
engine::SceneObject* Cannon(bool withIdleB) {
    auto* model = engine::SceneObject::Create("Cannon");
    auto* rig = engine::SceneObject::Create("Rig", model);
    auto* anim = rig->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const char* name : {"fire", "idleA", "show_B", "idleB"}) {
        if (!withIdleB && std::string(name) == "idleB") continue;
        engine::AnimationState s;
        s.name = name;
        s.length = 0.5f;
        anim->AddClip(s, name);
    }
    for (const char* part : {"Barrel", "Base"})
        engine::SceneObject::Create(part, model)
            ->AddComponent<engine::SkinnedMeshRenderer>()
            ->SetSharedMaterial(std::make_shared<engine::Material>());
    return model;
}

TEST(WeaponAniTest, PlaysItsClipsFromTheStartAndFallsBackToIdleB) {
    testsupport::FrameDriver driver;
    WeaponAni* ani = WeaponAni::AddWeaponAni(Cannon(true));
    ASSERT_NE(ani, nullptr);
    engine::Animation* anim = ani->animation();
    ASSERT_NE(anim, nullptr);
    driver.Step();
    EXPECT_TRUE(anim->IsPlaying("idleB")) << "nothing playing: idleB";

    ani->PlayFireAni();
    EXPECT_TRUE(anim->IsPlaying("fire"));
    EXPECT_FLOAT_EQ(anim->GetState("fire")->speed, WeaponAni::kFireSpeed);
    // Moves the fire clip off its first frame; otherwise a time of 0 after the second call would
    // not prove a rewind.
    driver.Step(5);
    ani->PlayFireAni();
    EXPECT_NEAR(anim->GetState("fire")->time, 0, 1e-6) << "rewound";
    ani->PlayChangeGunAni();
    EXPECT_TRUE(anim->IsPlaying("idleA"));
    ani->PlayShowAni();
    EXPECT_TRUE(anim->IsPlaying("show_B"));
    // Enough frames for the 0.5 s show_B to run out, after which idleB has to take over without
    // another call.
    driver.Step(40);
    EXPECT_TRUE(anim->IsPlaying("idleB"));

    // Without idleB the model rests; without an animation player nothing plays at all.
    WeaponAni* still = WeaponAni::AddWeaponAni(Cannon(false));
    driver.Step();
    EXPECT_FALSE(still->animation()->isPlaying());
    WeaponAni* bare = WeaponAni::AddWeaponAni(engine::SceneObject::Create("Bare"));
    bare->PlayFireAni();
    bare->ChangeWeaponColor(0, true);
    EXPECT_EQ(WeaponAni::AddWeaponAni(nullptr), nullptr);
}

TEST(WeaponAniTest, TheNormalColourIsWhiteAndAnEmptyChairChangesNothing) {
    testsupport::FrameDriver driver;
    engine::SceneObject* model = Cannon(true);
    WeaponAni* ani = WeaponAni::AddWeaponAni(model);
    auto renderers = model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    // A marker other than 0, so a reset by the next call would show.
    renderers[0]->material()->SetFloat("_AniChange", 0.7f);
    ani->ChangeWeaponColor(5, true);  // nobody on chair 5
    EXPECT_FLOAT_EQ(renderers[0]->material()->GetFloat("_AniChange"), 0.7f);
    ani->ChangeWeaponColor(5, false);
    for (auto* r : renderers) {
        EXPECT_EQ(r->material()->GetColor("_envcolor"), engine::Color(1, 1, 1, 1));
        EXPECT_EQ(r->material()->GetFloat("_AniChange"), 0);
    }
}

}  // namespace
