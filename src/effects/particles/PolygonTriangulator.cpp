/*
 * Cuts a polygon outline into triangles and builds a renderable mesh from it. Draw collects the
 * markers' local positions, Triangulate orders the corners counter-clockwise by the sign of Area
 * and removes one ear at a time, and Snip decides whether a corner is an ear. The resulting
 * indices refer to the order of the collected points.
 */
#include "effects/particles/PolygonTriangulator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"

namespace client {

using engine::Vector2;

namespace {
float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

float PolygonTriangulator::Area() const {
    const int n = static_cast<int>(points.size());
    float a = 0;
    // Shoelace sum over each edge p to q, starting with the closing edge. The unit square (0,0),
    // (1,0), (1,1), (0,1) sums to 2, so the area is 1.
    for (int p = n - 1, q = 0; q < n; p = q++) a += points[p].x * points[q].y - points[q].x * points[p].y;
    return a * 0.5f;
}

bool PolygonTriangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const Vector2 A = points[V[u]], B = points[V[v]], C = points[V[w]];
    // Twice the signed area of the corner: a reflex or straight one is no ear in counter-clockwise
    // order.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < engine::Mathf::Epsilon) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        const Vector2 P = points[V[p]];
        // A point on an edge counts as inside and blocks the cut too.
        if (Cross(C - B, P - B) >= 0 && Cross(A - C, P - C) >= 0 && Cross(B - A, P - A) >= 0) return false;
    }
    return true;
}

std::vector<int> PolygonTriangulator::Triangulate() const {
    std::vector<int> result;
    const int n = static_cast<int>(points.size());
    if (n < 3) return result;
    std::vector<int> V(n);
    const bool ccw = Area() > 0;
    for (int i = 0; i < n; ++i) V[i] = ccw ? i : n - 1 - i;
    int nv = n, count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // Two rounds of the remaining corners without an ear end the search; each cut renews the
        // allowance. Without this limit a crossing outline could loop forever.
        if (count-- <= 0) return result;  // not simple: what was found, unreversed
        int u = v >= nv ? 0 : v;
        v = u + 1 >= nv ? 0 : u + 1;
        int w = v + 1 >= nv ? 0 : v + 1;
        if (Snip(u, v, w, nv, V)) {
            result.insert(result.end(), {V[u], V[v], V[w]});
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    // Reading the list backwards turns the winding clockwise: the square's 3,0,1,1,2,3 becomes
    // 3,2,1,1,0,3.
    std::reverse(result.begin(), result.end());
    return result;
}

void PolygonDrawer::Draw() {
    std::vector<Vector2> flat;
    std::vector<engine::Vector3> verts;
    for (const auto& t : vertices)
        if (engine::Transform* tr = t.Get()) {
            // An unresolved marker is left out of both lists, so the indices found on flat also
            // fit verts. Depth stays in the mesh but plays no part in the triangulation.
            const engine::Vector3 p = tr->localPosition();
            flat.emplace_back(p.x, p.y);
            verts.push_back(p);
        }
    // The new mesh replaces the old one, which goes with its last user.
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->SetVertices(std::move(verts));
    mesh_->SetTriangles(PolygonTriangulator(std::move(flat)).Triangulate());
    auto* r = GetComponent<engine::MeshRenderer>();
    if (!r) r = sceneObject()->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    auto* f = GetComponent<engine::MeshFilter>();
    if (!f) f = sceneObject()->AddComponent<engine::MeshFilter>();
    f->sharedMesh = mesh_;
}

void PolygonDrawer::RegisterType() {
    engine::ComponentRegistry::Register<PolygonDrawer>(
        "PolygonDrawer", [](engine::FieldList<PolygonDrawer>& f) {
            f.Field("material", &PolygonDrawer::material).Field("vertices", &PolygonDrawer::vertices);
        });
}

}  // namespace client
