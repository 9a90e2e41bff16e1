/*
 * Covers shader property ids and the scrolling texture component that works on a renderer's
 * material. An id stands for a name across the process, so a value set by id can be read by name.
 */
#include <gtest/gtest.h>

#include "effects/ShaderCtrler.h"
#include "effects/UVAnimationBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/FrameDriver.h"

using client::ShaderCtrler;
using client::UVAnimationBehaviour;

TEST(MaterialIds, PropertyIdsAreStableAndMaterialsTakeThem) {
    const int id = engine::Shader::PropertyToID("_change_alpha");
    EXPECT_EQ(engine::Shader::PropertyToID("_change_alpha"), id);
    // The static id equals the looked-up one although this test never calls ShaderCtrler::Init.
    EXPECT_EQ(ShaderCtrler::s_change_alpha, id) << "known before Init";
    EXPECT_NE(ShaderCtrler::s_aniChangeId, ShaderCtrler::s_weight_wave3);
    engine::Material m;
    m.SetFloat(ShaderCtrler::s_aniChangeId, 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_AniChange"), 0.5f);
    EXPECT_TRUE(m.HasProperty(ShaderCtrler::s_aniChangeId));
    // An id that belongs to no property gives an empty name instead of failing.
    EXPECT_EQ(engine::Shader::PropertyName(-1), "");
}

TEST(UVAnimation, GetOrAddKeepsOneAndScrollsInTenthsWhenItHasAMaterial) {
    testsupport::FrameDriver frames;
    EXPECT_EQ(UVAnimationBehaviour::GetOrAdd(nullptr), nullptr);
    auto* go = engine::SceneObject::Create("beam");
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    UVAnimationBehaviour* uv = UVAnimationBehaviour::GetOrAdd(go);
    // A second call returns the component already there, so repeated calls do not stack up
    // scrollers on one object.
    EXPECT_EQ(UVAnimationBehaviour::GetOrAdd(go), uv);
    ASSERT_NE(uv->material, nullptr);
    frames.Step(10);
    EXPECT_GT(uv->offset, 0.1f);
    EXPECT_LE(uv->offset, 1.0f);
    auto* bare = UVAnimationBehaviour::GetOrAdd(engine::SceneObject::Create("bare"));
    frames.Step(3);
    EXPECT_EQ(bare->material, nullptr);
    // Without a renderer there is no material, and the offset stays at 0.1 however many of these
    // frames pass.
    EXPECT_FLOAT_EQ(bare->offset, 0.1f);
}
