#include "engine/render/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"

namespace engine {

namespace {

// The ray's parameter where it enters the box [mn, mx] (slabs), or a
// negative value when it misses or starts inside.
float Enter(const Vector3& o, const Vector3& d, const Vector3& mn, const Vector3& mx) {
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {mn.x, mn.y, mn.z}, hi[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        if (ds[i] == 0) {
            if (os[i] < lo[i] || os[i] > hi[i]) return -1;
            continue;
        }
        float t0 = (lo[i] - os[i]) / ds[i], t1 = (hi[i] - os[i]) / ds[i];
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return -1;
    }
    return tmin >= 0 ? tmin : -1;
}

void Walk(const SceneObject& o, const std::function<void(BoxCollider&)>& visit) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.GetComponents<BoxCollider>())
        if (c->enabled()) visit(*c);
    for (auto* ch : o.children()) Walk(*ch, visit);
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    const float len = direction.magnitude();
    if (!(len > 0) || !std::isfinite(len)) return false;
    const Vector3 dir = direction * (1.0f / len);
    bool found = false;
    float best = maxDistance;
    const auto test = [&](BoxCollider& box) {
        const SceneObject& o = *box.sceneObject();
        if (!(layerMask & (1 << (o.layer() & 31)))) return;
        // In the box's own space the parameter of the entry point is the
        // same as in the world, since the ray is carried over linearly.
        const Matrix4x4 toLocal = o.transform().worldToLocalMatrix();
        const Vector3 half = box.size * 0.5f;
        const float t = Enter(toLocal.MultiplyPoint3x4(origin), toLocal.MultiplyVector(dir),
                              box.center - half, box.center + half);
        if (t < 0 || t > best) return;
        best = t;
        found = true;
        hit.distance = t;
        hit.point = origin + dir * t;
        hit.collider = &box;
    };
    for (SceneObject* root : Scene::Active().roots()) Walk(*root, test);
    return found;
}

}  // namespace engine
