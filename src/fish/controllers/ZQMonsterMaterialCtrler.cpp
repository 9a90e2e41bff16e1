/*
 * Finds a fish's renderer and switches it between the shared material and the fish's effect
 * material. Init must run first: without a renderer Enable changes nothing and TakeEffectMaterial
 * returns null.
 */
#include "fish/controllers/ZQMonsterMaterialCtrler.h"

#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

void ZQMonsterMaterialCtrler::Init(engine::Transform* root, ZQMonsterUnit* unit) {
    unit_ = unit;
    engine::SceneObject* model = root ? root->sceneObject() : nullptr;
    engine::Renderer* r = nullptr;
    if (model) {
        r = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        if (!r) r = model->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    renderer_ = r;
    if (!r) {
        GameLogger::LogError("MonsterMaterialCtrler Render is null!");
        return;
    }
    // Remembered here so that RestoreShared has something to put back after an effect.
    if (!r->sharedMaterials().empty()) sharedMat_ = r->sharedMaterials()[0];
}

void ZQMonsterMaterialCtrler::Enable() {
    RestoreShared();
}

void ZQMonsterMaterialCtrler::RestoreShared() {
    if (engine::Renderer* r = renderer_.Get(); r && sharedMat_) r->SetSharedMaterial(sharedMat_);
}

engine::Material* ZQMonsterMaterialCtrler::TakeEffectMaterial() {
    engine::Renderer* r = renderer_.Get();
    if (!r) return nullptr;
    if (!effectMat_) {
        if (!r->material()) return nullptr;  // nothing to copy
        // Later calls put this same object back on the renderer, so values an effect sets on it
        // are still there for the next one.
        effectMat_ = r->sharedMaterials()[0];
    } else {
        r->SetMaterial(effectMat_);
    }
    return effectMat_.get();
}

}  // namespace client::ZQSystem
