/*
 * Gives a fish one mesh node of its own and refills that mesh with poses baked from a template.
 * CreateBakerRes must come first: it stores the template and creates the mesh that later calls
 * write to. PlayAnim then asks the template for a clip's bake data and restarts the clock, and
 * Step moves the clock on and bakes the pose for that time. MonsterCrossFadeBaker builds on the
 * same node and mesh but replaces how clips start and advance.
 */
#include "fish/controllers/MonsterAnimBaker.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/render/SphereCollider.h"
#include "fish/controllers/AnimMeshBaker.h"
#include "fish/controllers/MonsterCrossFadeBaker.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::SceneObject;

namespace {
// Recurses through all descendants but leaves the node's own layer alone, so a caller that wants
// the node changed too must set it itself.
void SetLayerBelow(SceneObject* node, int layer) {
    for (SceneObject* child : node->children()) {
        child->SetLayer(layer);
        SetLayerBelow(child, layer);
    }
}
}  // namespace

bool MonsterAnimBaker::CreateBakerRes(SceneObject* fish, AnimMeshBaker* templ) {
    if (!templ) {
        GameLogger::LogError("MonsterAnimBaker CreateBakerRes animMeshBaker is null");
        return false;
    }
    if (!fish) {
        GameLogger::LogError("MonsterAnimBaker CreateBakerRes go is null");
        return false;
    }
    // This also turns away a second call for the same fish, since the first one leaves a child
    // node behind.
    if (fish->childCount() > 0) {
        GameLogger::LogError("MonsterAnimBaker CreateBakerRes childCount > 0");
        return false;
    }
    // The fish goes to the origin unrotated because the recorded pose is applied to the mesh node
    // in world space further down; that pose thereby becomes the node's offset from the fish. A
    // position or rotation given to the fish before this call is lost.
    fish->transform().SetPosition(engine::Vector3::zero);
    fish->transform().SetRotation(engine::Quaternion::identity);
    templ_ = templ;

    SceneObject* parent = fish;
    // The extra level is added only when the template's model node has children; otherwise the
    // mesh node hangs directly under the fish.
    if (engine::Transform* node = templ->modelNode(); node && node->sceneObject()->childCount() > 0) {
        parent = SceneObject::Create("mode", fish);
        parent->transform().SetLocalPosition(engine::Vector3::zero);
        parent->transform().SetLocalRotation(engine::Quaternion::identity);
        parent->transform().SetLocalScale(engine::Vector3::one);
    }
    SceneObject* hips = SceneObject::Create("Hips", parent);
    hips_ = engine::Ref<SceneObject>(hips);
    // The hit sphere is copied onto a child of the mesh node, so it follows the pose set on that
    // node below.
    if (engine::SphereCollider* source = templ->sphereCollider()) {
        SceneObject* col = SceneObject::Create("col");
        auto* sphere = col->AddComponent<engine::SphereCollider>();
        sphere->center = source->center;
        sphere->radius = source->radius;
        col->transform().SetLocalPosition(source->transform().localPosition());
        col->SetParent(hips, false);
    }
    auto* filter = hips->GetComponent<engine::MeshFilter>();
    if (!filter) filter = hips->AddComponent<engine::MeshFilter>();
    auto* renderer = hips->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = hips->AddComponent<engine::MeshRenderer>();
    meshHolder_ = engine::Ref<engine::MeshFilter>(filter);
    meshRenderer_ = engine::Ref<engine::MeshRenderer>(renderer);
    hips->transform().SetEulerAngles(templ->recordedEuler());
    hips->transform().SetPosition(templ->recordedPosition());
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    if (engine::SkinnedMeshRenderer* skinned = templ->skinnedRenderer())
        if (!skinned->sharedMaterials().empty()) renderer->SetSharedMaterial(skinned->sharedMaterials()[0]);
    // A new mesh for this fish alone: baking overwrites the vertices, so a mesh shared between
    // fish would show the same pose on them.
    filter->sharedMesh = std::make_shared<engine::Mesh>();

    if (SceneObject* model = templ->model()) {
        // The fish object keeps its own layer; only an added middle node takes the model's, and it
        // needs this separate call because SetLayerBelow starts at the children.
        if (parent != fish) parent->SetLayer(model->layer());
        SetLayerBelow(parent, model->layer());
    }
    return true;
}

float MonsterAnimBaker::PlayAnim(const std::string& clip, engine::WrapMode wrap) {
    if (!templ_) {
        GameLogger::LogError("MonsterAnimBaker PlayAnim animMeshBaker is null");
        return 0;
    }
    AnimBakerInfo* info = templ_->PlayAnim(clip, wrap);
    if (!info) return 0;  // logged; the clip playing goes on
    // The bake data is a plain pointer obtained from the template and is not owned here. Play time
    // restarts at 0 even when the same clip is asked for again.
    info_ = info;
    playTime_ = 0;
    frameIndex_ = 0;
    frameCount_ = info->frameCount();
    wrap_ = wrap;
    return info->length();
}

float MonsterAnimBaker::CrossFade(const std::string& clip, engine::WrapMode wrap) {
    return PlayAnim(clip, wrap);
}

void MonsterAnimBaker::Step() {
    if (!info_) return;
    playTime_ += engine::Time::deltaTime();
    // The play time is passed on as it has accumulated, without being wrapped or clamped to the
    // clip length here.
    info_->BakeAt(meshHolder_.Get(), 0, playTime_);
}

engine::Animation* MonsterAnimBaker::templateAnimation() const {
    return templ_ ? templ_->animation() : nullptr;
}

void MonsterAnimBaker::RegisterType() {
    engine::ComponentRegistry::Register<MonsterAnimBaker>("MonsterAnimBaker");
    engine::ComponentRegistry::Register<MonsterCrossFadeBaker>("MonsterCrossFadeBaker");
}

MonsterAnimBaker* MonsterAnimBaker::GetOrAdd(SceneObject* fish, bool crossFade) {
    if (!fish) return nullptr;
    if (auto* existing = fish->GetComponent<MonsterAnimBaker>()) return existing;
    if (crossFade) return fish->AddComponent<MonsterCrossFadeBaker>();
    return fish->AddComponent<MonsterAnimBaker>();
}

}  // namespace client
