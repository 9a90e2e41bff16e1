/*
 * Checks that outlines are cut into index triples, and that the component drawing them builds one
 * mesh per draw, from C++ and from a Lua script. The triangulator cases work on plain points. The
 * drawer and texture animation cases build scene objects and step a frame driver before reading
 * the mesh, material and renderer back. The Lua case shares its state through a singleton and
 * closes it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/UVAnimationBehaviour.h"
#include "effects/particles/PolygonTriangulator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"

using client::PolygonTriangulator;
using engine::Vector2;

TEST(PolygonTriangulator, Table) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        // Expected indices into points, three per triangle, compared in exact order. The concave L
        // leaves this empty because only its count is checked.
        std::vector<int> triangles;
    } cases[] = {
        // Found as (3, 0, 1) then (1, 2, 3), handed back reversed.
        {"square counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {"square clockwise", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {}},
        {"two points", {{0, 0}, {1, 0}}, {}},
    };
    for (const auto& c : cases) {
        auto tris = PolygonTriangulator(c.points).Triangulate();
        if (std::string(c.name) == "concave L") {
            // A simple outline of n corners gives n - 2 triangles, so six corners make 4 * 3 = 12
            // indices.
            EXPECT_EQ(tris.size(), 12u) << c.name;  // four triangles
            continue;
        }
        EXPECT_EQ(tris, c.triangles) << c.name;
    }
    // The corner (1, 1) lies on the edge (2, 0)-(0, 2) of the first candidate
    // (4, 0, 1): it counts as inside, so that ear is never cut.
    auto arrow = PolygonTriangulator({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}).Triangulate();
    ASSERT_EQ(arrow.size(), 9u);
    for (size_t i = 0; i < arrow.size(); i += 3) {
        std::vector<int> t(arrow.begin() + i, arrow.begin() + i + 3);
        // Sorting drops winding and starting corner, so (4, 0, 1) would be caught in whatever
        // order its indices came out.
        std::sort(t.begin(), t.end());
        EXPECT_NE(t, (std::vector<int>{0, 1, 4}));
    }
    // The area is signed by winding: the same unit square gives 1 counter-clockwise and -1
    // clockwise.
    EXPECT_FLOAT_EQ(PolygonTriangulator({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Area(), 1.0f);
    EXPECT_FLOAT_EQ(PolygonTriangulator({{0, 1}, {1, 1}, {1, 0}, {0, 0}}).Area(), -1.0f);
}

TEST(PolygonDrawer, EachDrawMakesOneMeshAndReleasesTheLast) {
    testsupport::FrameDriver frames;
    auto* go = engine::SceneObject::Create("Poly");
    std::vector<engine::Ref<engine::Transform>> corners;
    for (auto p : {engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0), engine::Vector3(1, 1, 0)}) {
        auto* c = engine::SceneObject::Create("c", go);
        c->transform().SetLocalPosition(p);
        corners.emplace_back(&c->transform());
    }
    auto* d = go->AddComponent<client::PolygonDrawer>();
    d->vertices = corners;
    frames.Step();
    // A weak pointer keeps nothing alive, so it expires after the second draw only if the drawer,
    // the mesh filter and everything else have let go of the first mesh.
    std::weak_ptr<engine::Mesh> first = d->mesh();
    EXPECT_EQ(d->mesh()->triangles().size(), 3u);
    d->Draw();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh, d->mesh());
    // Two draws have run by now, so a count of one shows that the second reused the renderer.
    EXPECT_EQ(go->GetComponents<engine::MeshRenderer>().size(), 1u);
}

TEST(UVAnimation, OffsetsRunATenthToNineTenthsInFloat) {
    testsupport::FrameDriver frames;
    auto* go = engine::SceneObject::Create("Line");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<engine::Material>());
    client::UVAnimationBehaviour::GetOrAdd(go);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        frames.Step();
        // Read after each step, so seen[0] is already 0.1 and seen[8] is 0.9; the tenth frame
        // wraps to 0.1 without passing through 0 or 1.
        seen.push_back(r->sharedMaterial()->GetTextureOffset("_MainTex").x);
    }
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(seen[i], 0.1f * (i + 1), 1e-5) << i;
    EXPECT_NEAR(seen[9], 0.1f, 1e-6);  // nine frames a cycle
}

TEST(PolygonDrawer, TheScriptsPlaceTheCornersGiveTheMaterialAndDraw) {
    testsupport::FrameDriver frames;
    auto* go = engine::SceneObject::Create("Poly");
    auto* d = go->AddComponent<client::PolygonDrawer>();
    std::vector<engine::Transform*> corners;
    for (auto p : {engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(2, 2, 0),
                   engine::Vector3(0, 2, 0)}) {
        auto* c = engine::SceneObject::Create("c", go);
        c->transform().SetLocalPosition(p);
        corners.push_back(&c->transform());
    }
    auto& lua = client::LuaManager::GetInstance().state();
    lua.SetGlobal("drawer", engine::Value(d));
    lua.SetGlobal("a", engine::Value(corners[0]));
    lua.SetGlobal("b", engine::Value(corners[1]));
    lua.SetGlobal("c", engine::Value(corners[2]));
    lua.SetGlobal("e", engine::Value(corners[3]));
    auto mat = std::make_shared<engine::Material>();
    d->material = mat;
    // The first Draw runs with the material set to nil and the second with it given back, so
    // drawing has to cope with both. The material makes a round trip through a Lua local and must
    // come back as the same object.
    auto v = lua.DoString(R"(
        local m = drawer.material
        drawer.material = nil
        drawer.vertices = { a, b, c, e }
        drawer:Draw()
        drawer.material = m
        drawer:Draw()
        return #drawer.vertices
    )",
                          "=polygon");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].AsNumber(), 4);
    ASSERT_TRUE(d->mesh());
    // Four corners make two triangles, hence six indices.
    EXPECT_EQ(d->mesh()->triangles().size(), 6u);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterial(), mat.get());
    client::LuaManager::Close();
}
