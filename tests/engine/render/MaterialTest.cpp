#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

TEST(MaterialTest, QueueComesFromTheMaterialThenItsShader) {
    Shader::Clear();
    auto shader = Shader::Add("Particles/Additive", 3000);
    EXPECT_EQ(Shader::Find("Particles/Additive"), shader);
    EXPECT_EQ(Shader::Find("Missing"), nullptr);
    Material m(shader);
    EXPECT_EQ(m.renderQueue(), 3000);
    m.SetRenderQueue(3105);
    EXPECT_EQ(m.renderQueue(), 3105);
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), 3000);
    EXPECT_EQ(Material().renderQueue(), 2000);

    EXPECT_FALSE(m.HasProperty("_TintColor"));
    m.SetColor("_TintColor", Color::red);
    m.SetFloat("_Cutoff", 0.5f);
    EXPECT_TRUE(m.HasProperty("_TintColor"));
    EXPECT_EQ(m.GetColor("_TintColor"), Color::red);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.5f);

    Shader::SetGlobalMaximumLOD(200);
    EXPECT_EQ(Shader::globalMaximumLOD(), 200);
    Shader::Clear();
    EXPECT_EQ(Shader::Find("Particles/Additive"), nullptr);
}

TEST(MaterialTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
    testsupport::FrameDriver frames;
    auto shared = std::make_shared<Material>();
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material()->SetRenderQueue(3001);
    EXPECT_EQ(a->material()->renderQueue(), 3001);
    EXPECT_EQ(b->sharedMaterial()->renderQueue(), 2000);
    EXPECT_EQ(shared->renderQueue(), 2000);
    EXPECT_EQ(SceneObject::Create("C")->AddComponent<MeshRenderer>()->material(), nullptr);
}

}  // namespace
