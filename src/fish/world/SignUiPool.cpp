/*
 * Recycles the marks shown over fish: Take reuses the longest-waiting idle mark or instantiates
 * one, points its follower at the given node and activates it, and Put deactivates the mark and
 * queues it again. New marks are parented to the shared root, so Clear can reach those in use as
 * well as the idle ones.
 */
#include "fish/world/SignUiPool.h"

#include <vector>

#include "engine/core/Scene.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/UIFollower.h"

namespace client {

engine::SceneObject* SignUiPool::root() {
    engine::SceneObject* r = root_.Get();
    // A root marked for destruction can still resolve, and marks parented to it would go with it.
    if (r && !r->isDestroyPending()) return r;
    r = engine::SceneObject::Create("SignUiRoot");
    engine::SceneObject* panel = GlobalObjs::s_gamePanel.Get();
    if (!panel) panel = engine::Scene::Find("GamePanel");
    if (panel) {
        r->SetParent(panel, false);
        r->SetLayer(panel->layer());
    }
    r->transform().SetLocalScale(engine::Vector3::one);
    root_ = r;
    return r;
}

engine::SceneObject* SignUiPool::Take(engine::Transform* target) {
    engine::SceneObject* mark = nullptr;
    // Entries that no longer resolve are dropped: with two such entries ahead of a live one, the
    // third is used.
    while (!mark && !idle_.empty()) {
        mark = idle_.front().Get();
        idle_.pop_front();
    }
    if (!mark) {
        mark = ResourceManager::instance().InstantiateSceneObject(kTemplate);
        if (!mark) {
            GameLogger::LogError("SignUiPool Take: no template " + std::to_string(kTemplate));
            return nullptr;
        }
        mark->SetParent(root(), false);
    }
    auto* follower = mark->GetComponent<UIFollower>();
    if (!follower) follower = mark->AddComponent<UIFollower>();
    follower->SetTargetTrans(target);
    mark->SetActive(true);
    return mark;
}

void SignUiPool::Put(engine::SceneObject* mark) {
    if (!mark) return;
    mark->SetActive(false);
    idle_.emplace_back(mark);
}

void SignUiPool::Clear() {
    idle_.clear();
    // Iterates over a copy, so destroying a child cannot disturb the loop.
    if (engine::SceneObject* r = root_.Get())
        for (engine::SceneObject* child : std::vector<engine::SceneObject*>(r->children()))
            engine::Destroy(child);
}

}  // namespace client
