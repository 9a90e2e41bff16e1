/*
 * Builds the model template of an id on first request and remembers either outcome: a finished
 * baker goes into a map that owns it, a failed id into a set that blocks further attempts.
 * GetMeshBaker looks in both and falls through to AddMeshBaker, which builds the template and
 * hangs its holder under the shared root.
 */
#include "fish/controllers/AnimMeshBakerMgr.h"

#include <string>

#include "engine/core/Scene.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::int32_t AnimMeshBakerMgr::s_frameRate = 30;

AnimMeshBakerMgr& AnimMeshBakerMgr::instance() {
    static AnimMeshBakerMgr mgr;
    return mgr;
}

engine::SceneObject* AnimMeshBakerMgr::GetRoot() {
    if (engine::SceneObject* root = root_.Get()) return root;
    // An object of that name already in the scene is adopted before a new one is made, so there is
    // one root even when this manager did not create it.
    engine::SceneObject* root = engine::Scene::Find("MeshBakerRoot");
    if (!root) root = engine::SceneObject::Create("MeshBakerRoot");
    root_ = engine::Ref<engine::SceneObject>(root);
    return root;
}

AnimMeshBaker* AnimMeshBakerMgr::AddMeshBaker(std::int32_t templateId) {
    if (templates_.count(templateId)) {
        GameLogger::LogError("AnimMeshBaker AddMeshBaker already exist prefabId = " +
                             std::to_string(templateId));
        return nullptr;
    }
    if (failed_.count(templateId)) return nullptr;
    auto baker = std::make_unique<AnimMeshBaker>();
    engine::SceneObject* holder = baker->Init(templateId);
    if (!holder) {
        GameLogger::LogError("AnimMeshBakerMgr AddMeshBaker InitAnimeshBaker failed.");
        // Init can fail after it has made scene objects, so they are removed before the baker goes
        // away.
        baker->DestroyObjects();
        failed_.insert(templateId);
        return nullptr;
    }
    holder->SetParent(GetRoot());
    holder->transform().SetPosition({kParkX, kParkY, kParkZ});
    // Taken before the move empties `baker`. The pointer stays valid until ResetForTests, as a
    // stored entry is never replaced.
    AnimMeshBaker* raw = baker.get();
    templates_[templateId] = std::move(baker);
    return raw;
}

AnimMeshBaker* AnimMeshBakerMgr::GetMeshBaker(std::int32_t templateId) {
    if (auto it = templates_.find(templateId); it != templates_.end()) return it->second.get();
    // A known failure returns silently here, so the error below is not repeated for every fish of
    // that id.
    if (failed_.count(templateId)) return nullptr;
    if (AnimMeshBaker* baker = AddMeshBaker(templateId)) return baker;
    GameLogger::LogError("AnimMeshBaker CreateBakerRes not exist prefabId = " + std::to_string(templateId));
    return nullptr;
}

void AnimMeshBakerMgr::ResetForTests() {
    for (auto& [id, baker] : templates_) baker->DestroyObjects();
    templates_.clear();
    failed_.clear();
    if (engine::SceneObject* root = root_.Get()) engine::DestroyImmediate(root);
    root_.Reset();
}

}  // namespace client
