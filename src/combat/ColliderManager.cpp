#include "combat/ColliderManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "effects/scene/HitScreenFactor.h"
#include "engine/core/Screen.h"

namespace client {

float ColliderManager::s_distanceMetricOnScreenFactor = 1.0f;

namespace {
engine::Ref<ColliderManager> s_instance;
}

void ColliderManager::Init() {
    if (s_instance) return;
    engine::SceneObject* go = engine::Scene::Find("ColliderManager");
    if (!go) go = engine::SceneObject::Create("ColliderManager");
    auto* c = go->GetComponent<ColliderManager>();
    if (!c) c = go->AddComponent<ColliderManager>();
    s_instance = engine::Ref<ColliderManager>(c);
}

ColliderManager* ColliderManager::instance() {
    return s_instance.Get();
}

void ColliderManager::Start() {
    // The device's size, as the scene light writes it: after the light caps
    // the rendering width the current size would give 1.0 over 1.5.
    s_distanceMetricOnScreenFactor = HitScreenFactor::DeviceFactor();
}

void ColliderManager::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

}  // namespace client
