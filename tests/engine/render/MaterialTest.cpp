/*
 * Checks how a material settles its render queue, how a renderer keeps its own material apart from
 * a shared one, and how templates build materials and textures from JSON. The shader registry is
 * static state, so the tests that add shaders clear it before and again at the end. The template
 * test takes the longest path: text is parsed, instantiated twice, read back through the component
 * registry and written into a fresh renderer.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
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
    // A queue set on the material wins over its shader's 3000, and -1 withdraws it so that the
    // shader's value shows again. With neither a queue nor a shader the answer is 2000.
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
    // The first call to material() gives this renderer a copy and the next call returns that same
    // copy, which is why 3001 can be read back. Both b and the shared pointer still see 2000.
    a->material()->SetRenderQueue(3001);
    EXPECT_EQ(a->material()->renderQueue(), 3001);
    EXPECT_EQ(b->sharedMaterial()->renderQueue(), 2000);
    EXPECT_EQ(shared->renderQueue(), 2000);
    // With no material set there is nothing to copy, so the result is null and not a default
    // material.
    EXPECT_EQ(SceneObject::Create("C")->AddComponent<MeshRenderer>()->material(), nullptr);
}

}  // namespace

namespace {

TEST(MaterialTest, TemplatesGiveRenderersTheirMaterialsAndTextures) {
    testsupport::FrameDriver frames;
    Shader::Clear();
    // The tag is set on the shader but read through the material below, so GetTag has to reach the
    // shader.
    Shader::Add("ravo/water_flow", 3000)->SetTag("FlowTag", "Flow");
    // The list shows three forms of entry: an object with its properties, a bare shader name, and
    // null for an empty slot.
    auto tmpl = Template::Parse(R"({ "name": "fish", "components": [
        { "type": "MeshRenderer", "materials": [
            { "name": "body", "shader": "ravo/water_flow", "renderQueue": 2500,
              "colors": { "_Color": [1, 0, 0] }, "floats": { "_op": 0.5 }, "vectors": { "_Area": [1, 2, 3, 4] },
              "textures": { "_MainTex": { "name": "scales", "width": 2, "height": 3, "color": "#00FF00" } } },
            "ravo/water_flow", null ] } ] })",
                                "fish");
    SceneObject* a = tmpl->Instantiate();
    SceneObject* b = tmpl->Instantiate();
    auto* r = a->GetComponent<MeshRenderer>();
    ASSERT_EQ(r->sharedMaterials().size(), 3u);
    Material* m = r->sharedMaterial();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "body");
    EXPECT_EQ(m->GetTag("FlowTag"), "Flow");
    // The entry's own 2500 beats the 3000 of its shader. The bare name in slot 1 brings no queue,
    // so it falls back to 3000.
    EXPECT_EQ(m->renderQueue(), 2500);
    EXPECT_EQ(m->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_op"), 0.5f);
    EXPECT_EQ(m->GetVector("_Area"), Vector4(1, 2, 3, 4));
    auto tex = std::dynamic_pointer_cast<Texture2D>(m->GetTexture("_MainTex"));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->name, "scales");
    EXPECT_EQ(tex->width(), 2);
    // Pixels read as red, green, blue, alpha from the highest byte down, so #00FF00 gives 00 FF 00
    // FF with alpha filled in as opaque. In a 2 by 3 texture (1, 2) is the last valid column and
    // row.
    EXPECT_EQ(tex->GetPixel(1, 2), 0x00ff00ffu);
    EXPECT_EQ(r->sharedMaterials()[1]->renderQueue(), 3000);
    // The null keeps its place in the list, so the indices match those in the template.
    EXPECT_EQ(r->sharedMaterials()[2], nullptr);
    // Read back as a template writes it, the material is the same again.
    const auto* type = ComponentRegistry::Find("MeshRenderer");
    ASSERT_TRUE(type);
    const nlohmann::json written = type->GetField(*r, "materials");
    auto copy = SceneObject::Create("copy")->AddComponent<MeshRenderer>();
    type->SetField(*copy, "materials", written);
    EXPECT_EQ(type->GetField(*copy, "materials"), written);
    EXPECT_EQ(copy->sharedMaterial()->GetVector("_Area"), Vector4(1, 2, 3, 4));
    // A renderer's own material stays its own.
    r->material()->SetColor("_Color", Color(0, 0, 1, 1));
    // Both instances came from one template, so b still reading red shows that a's blue went into
    // a copy.
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor("_Color"), Color(1, 0, 0, 1));

    // Each text breaks one rule: an unknown shader, an unknown key, a number as an entry, a
    // texture width of 0, a width of 8193, and colors as an array instead of an object keyed by
    // name. Parse itself must throw, before anything is instantiated.
    const char* bad[] = {
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [ "no/such" ] } ] })",
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [ { "shine": 1 } ] } ] })",
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [ 3 ] } ] })",
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [
            { "textures": { "_MainTex": { "width": 0 } } } ] } ] })",
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [
            { "textures": { "_MainTex": { "width": 8193 } } } ] } ] })",
        R"({ "name": "x", "components": [ { "type": "MeshRenderer", "materials": [ { "colors": [1, 0, 0] } ] } ] })",
    };
    for (const char* text : bad) EXPECT_THROW(Template::Parse(text, "x"), TemplateError) << text;
    Shader::Clear();
}

}  // namespace
