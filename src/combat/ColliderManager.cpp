#include "combat/ColliderManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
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
    s_distanceMetricOnScreenFactor =
        static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height())) * 0.00078125f;
}

void ColliderManager::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

}  // namespace client
